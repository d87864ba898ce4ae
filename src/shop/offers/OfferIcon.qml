import QtQuick
import Moonvale

// The round face of an offer that waits at the screen's edge.
Item {
    property alias source: art.source

    width: 124
    height: width

    Plate {
        anchors { fill: parent; margins: 8 }
        radius: width / 2
        color: Theme.plum
        endColor: Theme.indigo
        borderColor: Theme.gold
        borderWidth: 3
        glowColor: Theme.shadow
        glowSize: 18
        glowOffset: 4
    }
    Picture { id: art; anchors { fill: parent; margins: 10; bottomMargin: 18 } }
}
