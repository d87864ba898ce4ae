import QtQuick
import Moonvale

Dialog {
    panelWidth: 680

    Heading { text: "Debug settings" }
    ScrollList { objectName: "debugRoot"; width: parent.width; height: 900; spacing: 8 }
}
