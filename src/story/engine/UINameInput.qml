import QtQuick
import Moonvale

// It stands in the upper half of the screen, clear of an on-screen keyboard.
Item {
    anchors.fill: parent

    Panel {
        id: panel
        objectName: "dialoguePanel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: -90 }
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
            PrimaryButton { objectName: "confirm"; key: "#name_input_confirm" }
        }
    }
}
