import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    IconButton {
        objectName: "button"
        LayoutMirroring.enabled: Theme.rightToLeft
        anchors { right: parent.right; rightMargin: 16 }
        y: 14
        icon: "settings"
    }
    Item { objectName: "buttonOutPosition"; x: Theme.rightToLeft ? -60 : parent.width + 60; y: 58 }
}
