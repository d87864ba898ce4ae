import QtQuick
import Moonvale

// One of several options, of which the game marks one as `selected`.
ClickWobbleEffect {
    id: row

    property alias key: label.key
    property alias text: label.text
    property alias fontSize: label.fontSize
    property bool selected: false

    width: parent ? parent.width : 0
    height: 80
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Tile {
        anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
        borderColor: row.selected ? Theme.roseLight : Qt.alpha(Theme.line, 0.22)
    }
    Plate {
        anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter }
        width: 34
        height: width
        radius: width / 2
        color: row.selected ? Theme.text : Theme.sunken
        borderColor: row.selected ? Theme.rose : Theme.line
        borderWidth: row.selected ? 9 : 2
    }
    Label { id: label; anchors { fill: parent; leftMargin: 74; rightMargin: 16 } fontSize: 26 }
}
