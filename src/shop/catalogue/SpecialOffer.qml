import QtQuick
import Moonvale

// The look of a diamond pack as a wide banner.
Item {
    id: face

    property int amount
    // Room at the side where reading starts, for the icons that lie over the lobby.
    property real inset: 0
    // Off where the price is a button of its own.
    property bool showsPrice: true
    readonly property real textStart: 250 + inset * 0.7
    property alias key: title.key
    readonly property string bundleId: "com.quorvell.moonvale." + amount + "_diamonds"

    anchors.fill: parent

    Picture { anchors.fill: parent; source: "banner-offer"; fit: Picture.Cover; radius: Theme.smallRadius }
    Plate { anchors.fill: parent; radius: Theme.smallRadius; borderColor: Theme.gold; borderWidth: 3 }
    PackArt {
        x: Theme.rightToLeft ? face.width - 130 - face.inset - width / 2 : 130 + face.inset - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: face.height - 10
        amount: face.amount
    }
    Label {
        id: title
        x: Theme.rightToLeft ? face.width - 660 : face.textStart
        y: face.height * 0.1
        width: 660 - face.textStart
        height: face.height * 0.3
        color: Theme.gold
        fontFamily: Theme.displayFace
        fontSize: 38
        bold: true
    }
    Label {
        objectName: "quantityText"
        x: Theme.rightToLeft ? face.width - face.textStart - width - 64 : face.textStart
        anchors.verticalCenter: price.verticalCenter
        text: face.amount
        fontFamily: Theme.displayFace
        fontSize: 68
        bold: true

        ImageAfterText { source: "diamond"; width: 56 }
    }
    PriceTag { id: price; visible: face.showsPrice; x: Theme.rightToLeft ? face.width - 490 - width : 490; y: face.height * 0.66 - height / 2; width: 174; height: 68; fontSize: 32 }
    Ribbon { LayoutMirroring.enabled: Theme.rightToLeft; anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.top } key: "#shop_bonus_60_percent" }
}
