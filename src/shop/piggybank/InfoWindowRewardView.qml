import QtQuick
import Moonvale

Tile {
    width: parent ? parent.width : 0
    height: Math.max(description.implicitHeight + 16, 55)
    radius: 16

    Label {
        id: description
        objectName: "description"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 150
        wrap: true
        fontSize: 26
    }
    Label {
        objectName: "amount"
        anchors { right: parent.right; rightMargin: 60; verticalCenter: parent.verticalCenter }
        color: Theme.gold
        fontSize: 28
        bold: true

        ImageAfterText { source: "diamond" }
    }
}
