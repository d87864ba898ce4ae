import QtQuick
import Moonvale

// A line of the settings window: a drawing, a name, and its control or an arrow at the far end.
ClickWobbleEffect {
    property alias icon: icon.source
    property alias key: label.key
    property alias hasArrow: arrow.visible

    width: parent.width
    height: 104
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Tile { anchors.fill: parent }
    Picture { id: icon; anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter } width: 44; height: 44 }
    Label { id: label; anchors { fill: parent; leftMargin: 96; rightMargin: 140 } }
    Picture {
        id: arrow
        anchors { right: parent.right; rightMargin: 26; verticalCenter: parent.verticalCenter }
        width: 30
        height: 30
        source: Theme.rightToLeft ? "back" : "forward"
        opacity: 0.7
    }
}
