import QtQuick
import Moonvale

// The look of a diamond pack as a wide banner.
Item {
    id: face

    property int amount
    // Room at the left for the icons that lie over the lobby.
    property real inset: 0
    // Off where the price is a button of its own.
    property bool showsPrice: true
    property alias key: title.key
    readonly property string bundleId: "com.quorvell.moonvale." + amount + "_diamonds"

    anchors.fill: parent

    Picture { anchors.fill: parent; source: "banner-offer"; fit: Picture.Cover; radius: Theme.smallRadius }
    Plate { anchors.fill: parent; radius: Theme.smallRadius; borderColor: Theme.gold; borderWidth: 3 }
    PackArt { x: 130 + face.inset - width / 2; anchors.verticalCenter: parent.verticalCenter; width: face.height - 10; amount: face.amount }
    Label {
        id: title
        x: 250 + face.inset * 0.7
        y: face.height * 0.1
        width: 660 - x
        height: face.height * 0.3
        color: Theme.gold
        fontFamily: Theme.displayFace
        fontSize: 38
        bold: true
    }
    Label {
        objectName: "quantityText"
        x: title.x
        anchors.verticalCenter: price.verticalCenter
        text: face.amount
        fontFamily: Theme.displayFace
        fontSize: 68
        bold: true

        ImageAfterText { source: "diamond"; width: 56 }
    }
    PriceTag { id: price; visible: face.showsPrice; x: 490; y: face.height * 0.66 - height / 2; width: 174; height: 68; fontSize: 32 }
    Ribbon { anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.top } key: "#shop_bonus_60_percent" }
}
