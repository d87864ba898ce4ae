import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    Item {
        id: buttons
        objectName: "button"
        LayoutMirroring.enabled: Theme.rightToLeft
        anchors { left: parent.left; leftMargin: 16 }
        y: 110
        width: Theme.tapSize
        height: 2 * Theme.tapSize + 8

        IconButton { objectName: "gallery"; icon: "gallery-empty"; iconSize: 48 }
        IconButton { objectName: "closet"; visible: false; anchors.bottom: parent.bottom; icon: "story-hanger"; iconSize: 50 }
    }
    Item { objectName: "buttonOutPosition"; x: Theme.rightToLeft ? parent.width + buttons.width : -buttons.width; y: buttons.y + buttons.height / 2 }
}
