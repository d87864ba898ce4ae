import QtQuick
import Moonvale

// The back of a card, shown where there is no picture.
Plate {
    radius: width / 16
    color: Theme.plum
    endColor: Theme.indigo

    Plate {
        anchors { fill: parent; margins: parent.width / 18 }
        radius: parent.radius / 2
        borderColor: Qt.alpha(Theme.gold, 0.35)
        borderWidth: 2
    }
    Picture { anchors.centerIn: parent; width: parent.width * 0.5; height: width; source: "moon"; opacity: 0.22 }
}
