import QtQuick
import Moonvale

Dialog {
    emblem: "lock"

    Heading { key: "#privacy_title" }
    Paragraph { key: "#privacy_description"; color: Theme.mutedText; fontSize: 28 }
    Plate {
        width: parent.width
        height: 470
        radius: Theme.smallRadius
        color: Theme.sunken

        ScrollList {
            anchors { fill: parent; margins: 20 }

            Paragraph { objectName: "report"; horizontalAlignment: Qt.AlignLeft; fontSize: 22 }
        }
    }
    QuietButton { objectName: "reset"; key: "#privacy_reset"; textColor: Theme.danger }
}
