import QtQuick
import Moonvale

// The lock on a card that is not owned yet.
Plate {
    height: width
    radius: width / 2
    color: Qt.alpha(Theme.plum, 0.9)
    endColor: Qt.alpha(Theme.night, 0.9)
    borderColor: Theme.gold
    borderWidth: 3
    glowColor: Qt.alpha(Theme.goldDeep, 0.45)
    glowSize: width / 4

    Picture { anchors.centerIn: parent; width: parent.width * 0.5; height: width; source: "lock" }
}
