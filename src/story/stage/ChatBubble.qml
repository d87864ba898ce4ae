import QtQuick
import Moonvale

Item {
    id: row

    property bool isPlayers: false

    component Mark: Picture {
        anchors.fill: parent
        source: "check"
    }

    width: parent ? parent.width : 0
    height: bubble.height

    Plate {
        id: bubble
        x: row.isPlayers ? marks.x - width - 10 : 0
        width: message.width + 52
        height: message.height + 36
        radius: 32
        color: row.isPlayers ? Theme.rose : Theme.violet
        endColor: row.isPlayers ? Theme.roseDeep : Theme.violetDeep

        Label { id: measure; visible: false; text: message.text }
        Label { id: message; objectName: "message"; x: 26; y: 18; width: Math.min(measure.implicitWidth + 2, 460); wrap: true }
    }
    Item {
        id: marks
        objectName: "marks"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 36
        height: width

        Mark { objectName: "sent"; opacity: 0.45 }
        Mark { objectName: "delivered" }
        Mark { objectName: "seen"; tint: Theme.mint }
        Mark { objectName: "icon"; source: "moon"; radius: 18 }
    }
}
