import QtQuick
import Moonvale

Tile {
    width: parent ? parent.width : 0
    height: Math.max(description.implicitHeight + 16, 55)
    radius: 16
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Label {
        id: description
        objectName: "description"
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
        width: parent.width - 150
        wrap: true
        fontSize: 26
    }
    Label {
        objectName: "amount"
        anchors { right: parent.right; rightMargin: Theme.rightToLeft ? 20 : 60; verticalCenter: parent.verticalCenter }
        color: Theme.gold
        fontSize: 28
        bold: true

        ImageAfterText { source: "diamond" }
    }
}
