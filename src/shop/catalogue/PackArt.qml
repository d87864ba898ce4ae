import QtQuick
import Moonvale

// The drawing of a pack, which grows with its amount, in a pool of light.
Item {
    id: art

    property int amount
    property bool keys: false

    height: width

    Picture {
        anchors { fill: parent; margins: -parent.width * 0.12 }
        source: "glow"
        tint: art.keys ? Theme.goldDeep : "#58b8ff"
        opacity: 0.55
    }
    Picture {
        anchors.fill: parent
        source: art.keys ? (art.amount < 30 ? "pack-keys-few" : art.amount < 150 ? "pack-keys-ring" : "pack-keys-casket")
              : art.amount < 60 ? "pack-diamonds-few"
              : art.amount < 160 ? "pack-diamonds-pile"
              : art.amount < 550 ? "pack-diamonds-pouch"
              : art.amount < 1500 ? "pack-diamonds-chest" : "pack-diamonds-hoard"
    }
}
