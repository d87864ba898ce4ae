import QtQuick
import Moonvale

// It stands above an on-screen keyboard and below the story's side buttons.
Item {
    anchors.fill: parent

    Panel {
        id: panel
        objectName: "dialoguePanel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: -184 }
        width: 640
        height: column.y + column.height + 44

        TapArea { anchors.fill: parent }
        Plate {
            objectName: "outline"
            anchors.fill: parent
            radius: panel.radius
            color: "transparent"
            borderColor: Theme.roseLight
            borderWidth: 2
        }
        Column {
            id: column
            x: 44
            y: 48
            width: parent.width - 2 * x
            spacing: Theme.spacing

            Heading { objectName: "caption"; fontSize: 38 }
            Divider {}
            TextField { objectName: "inputField" }
            Caption {
                objectName: "length"
                width: parent.width
                height: 24
                horizontalAlignment: Theme.rightToLeft ? Qt.AlignLeft : Qt.AlignRight
            }
            PrimaryButton { objectName: "confirm"; key: "#name_input_confirm" }
        }
    }
}
