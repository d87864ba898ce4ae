import QtQuick
import Moonvale

// Covers its window, to catch the tap that closes it, and keeps a bubble of "slots" on the screen beside the anchor.
Item {
    id: tooltip

    default property alias contents: slots.data

    anchors.fill: parent
    visible: false

    TapArea {
        objectName: "background"
        anchors.fill: parent

        Item {
            id: anchor

            // From the middle of the screen.
            property real screenX: 0

            objectName: "tooltipRoot"

            Panel {
                property bool above: false
                readonly property real reach: (tooltip.width - width) / 2 - 16

                objectName: "tooltipBackground"
                x: (anchor.width - width) / 2 + Math.max(-reach, Math.min(reach, anchor.screenX)) - anchor.screenX
                y: above ? -height - 12 : anchor.height + 12
                width: 460
                height: slots.height + 2 * Theme.spacing
                radius: Theme.smallRadius
                transformOrigin: above ? Item.Bottom : Item.Top

                Column {
                    id: slots
                    objectName: "slots"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.margin
                    spacing: 10
                }
            }
        }
    }
}
