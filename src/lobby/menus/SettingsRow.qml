import QtQuick
import Moonvale

// A line of the settings window: a drawing, a name, and its control or an arrow on the right.
ClickWobbleEffect {
    property alias icon: icon.source
    property alias key: label.key
    property alias hasArrow: arrow.visible

    width: parent.width
    height: 104

    Tile { anchors.fill: parent }
    Picture { id: icon; x: 28; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44 }
    Label { id: label; anchors { fill: parent; leftMargin: 96; rightMargin: 140 } }
    Picture {
        id: arrow
        anchors { right: parent.right; rightMargin: 26; verticalCenter: parent.verticalCenter }
        width: 30
        height: 30
        source: "forward"
        opacity: 0.7
    }
}
