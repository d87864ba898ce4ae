import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    // The way home stands in the corner where reading begins, as the lobby's way back does; the settings take the other.
    Item {
        objectName: "buttonOutPosition"
        x: Theme.rightToLeft ? parent.width + home.width : -home.width
        y: home.y + home.height / 2
    }
    IconButton {
        id: home
        objectName: "button"
        LayoutMirroring.enabled: Theme.rightToLeft
        anchors { left: parent.left; leftMargin: 16 }
        y: 14
        icon: "home"
    }
}
