import QtQuick
import Moonvale

// The lobby's own offer. Its price is the button that buys it, so that a tap anywhere else on the shelf buys nothing.
Item {
    id: banner

    property int amount
    property alias titleKey: title.key
    readonly property string bundleId: "com.quorvell.moonvale." + amount + "_diamonds"

    width: 690

    SpecialOffer { id: title; amount: banner.amount; inset: 90; showsPrice: false }
    ClickWobbleEffect {
        id: buy

        objectName: "buy"
        x: Theme.rightToLeft ? banner.width - 480 - width : 480
        y: banner.height * 0.66 - height / 2
        width: 194
        height: 88

        PriceTag { anchors.centerIn: parent; width: 174; height: 68; fontSize: 32 }
    }
    Particles { objectName: "burst"; anchors.centerIn: buy; playing: false; source: "diamond"; speed: 380; gravity: 500; lifetime: 0.9; particleSize: 40 }
}
