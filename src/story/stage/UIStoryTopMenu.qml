import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    IconButton {
        id: home
        objectName: "button"
        LayoutMirroring.enabled: Theme.rightToLeft
        anchors { left: parent.left; leftMargin: 16 }
        y: 14
        icon: "home"
    }
    Item { objectName: "buttonOutPosition"; x: Theme.rightToLeft ? parent.width + home.width : -home.width; y: home.y + home.height / 2 }
}
