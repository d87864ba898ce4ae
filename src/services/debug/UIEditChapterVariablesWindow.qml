import QtQuick
import Moonvale

Dialog {
    panelWidth: 680

    Heading { text: "Chapter variables" }
    ScrollList { objectName: "items"; width: parent.width; height: 620; spacing: 12 }
    QuietButton { objectName: "add"; text: "Add a variable" }
    PrimaryButton { objectName: "start"; text: "Start the chapter" }
}
