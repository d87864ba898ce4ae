import QtQuick
import Moonvale

// The frame of a closable window: a shading, and a panel that grows around a column of contents.
Item {
    id: dialog

    default property alias contents: column.data
    // A drawing that sits in a medallion on the panel's top edge.
    property alias emblem: emblem.source
    property bool hasCloseButton: true
    property real panelWidth: 640
    property real padding: 44
    property alias spacing: column.spacing
    property alias panel: panel

    anchors.fill: parent

    Shading {}
    Item {
        objectName: "canvasGroup"
        anchors.fill: parent

        Panel {
            id: panel
            objectName: "panel"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 20
            width: dialog.panelWidth
            height: column.y + column.height + dialog.padding

            TapArea { anchors.fill: parent }
            Plate {
                visible: emblem.source !== ""
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                width: 144
                height: width
                radius: width / 2
                color: Theme.plum
                endColor: Theme.indigo
                borderColor: Theme.gold
                borderWidth: 3
                glowColor: Qt.alpha(Theme.goldDeep, 0.4)
                glowSize: 36

                Picture { id: emblem; objectName: "emblem"; anchors.centerIn: parent; width: 84; height: 84 }
            }
            Column {
                id: column
                x: dialog.padding
                y: emblem.source !== "" ? 100 : 56
                width: parent.width - 2 * dialog.padding
                spacing: Theme.spacing
            }
            IconButton {
                objectName: "closeButton"
                visible: dialog.hasCloseButton
                LayoutMirroring.enabled: Theme.rightToLeft
                anchors { right: parent.right; top: parent.top; margins: -24 }
                icon: "close"
                iconSize: 34
            }
        }
    }
}
