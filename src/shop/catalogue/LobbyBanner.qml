import QtQuick
import Moonvale

// The lobby's own offer.
ClickWobbleEffect {
    id: banner

    property int amount
    property alias titleKey: title.key
    readonly property string bundleId: "com.quorvell.moonvale." + amount + "_diamonds"

    width: 690

    SpecialOffer { id: title; amount: banner.amount; inset: 90 }
    Particles { objectName: "burst"; anchors.centerIn: parent; playing: false; source: "diamond"; speed: 380; gravity: 500; lifetime: 0.9; particleSize: 40 }
}
