import QtQuick
import Moonvale

// A gallery cell that waits for a card.
Tile {
    width: 330
    height: 495

    Picture { anchors.centerIn: parent; width: 120; height: 120; source: "moon"; opacity: 0.14 }
}
