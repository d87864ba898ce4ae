import QtQuick
import Moonvale

Dialog {
    Heading { text: "New variable" }
    Caption { text: "Name" }
    TextField { objectName: "nameInput" }
    Caption { text: "Value" }
    TextField { objectName: "valueInput" }
    PrimaryButton { objectName: "add"; text: "Add" }
}
