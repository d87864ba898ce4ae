import QtQuick
import Moonvale

Item {
    id: shop

    // What a tall screen has to spare.
    readonly property real extra: height - 1334

    // A slot whose items are all hidden closes up.
    component Slot: ClickWobbleEffect {
        property real cardWidth: 196

        width: visibleChildren.length > 0 ? cardWidth : 0
        height: Math.min(306 + shop.extra / 8, 340)
    }
    component Shelf: Item {
        default property alias packs: list.contents
        property alias key: heading.key

        width: shop.width
        height: list.y + list.height

        Label {
            id: heading
            anchors { left: parent.left; leftMargin: Theme.margin }
            LayoutMirroring.enabled: Theme.rightToLeft
            width: 330
            height: 52
            fontFamily: Theme.displayFace
            fontSize: 36
            bold: true
        }
        ScrollList {
            id: list
            objectName: "list"
            y: 48
            width: parent.width
            height: Math.min(330 + shop.extra / 8, 364)
            horizontal: true
            // The row opens at its first pack, which stands at the right when it reads from there.
            contentX: startsAtRight ? contentWidth - width : 0
            spacing: 18
            content { leftPadding: Theme.margin; rightPadding: Theme.margin; topPadding: 22 }
        }
    }

    anchors.fill: parent

    Item {
        objectName: "canvasGroup"
        anchors.fill: parent

        NightSky {}
        Column {
            y: Theme.topMenuHeight - 6
            width: parent.width
            spacing: 14 + shop.extra / 8

            Heading { key: "#shop_screen_name"; height: 76; fontSize: Theme.titleSize; color: Theme.gold }
            Item {
                x: Theme.margin
                width: 690
                height: 196

                Item {
                    objectName: "SpecialOffer"
                    anchors.fill: parent

                    Slot {
                        objectName: "special"
                        cardWidth: 690
                        height: parent.height

                        SpecialOffer { objectName: "normal"; amount: 160; key: "#shop_special_offer" }
                    }
                }
                CrossPromoBanner { height: parent.height }
            }
            Item {
                width: diamonds.width
                height: diamonds.height

                Shelf {
                    id: diamonds
                    objectName: "Diamonds"
                    key: "#shop_diamonds"

                    Slot {
                        objectName: "diamonds20"

                        PackCard { objectName: "normal"; amount: 20 }
                        PackCard { objectName: "sale"; amount: 60; sale: true }
                    }
                    Slot {
                        objectName: "diamonds60"

                        PackCard { objectName: "normal"; amount: 60; bonusKey: "#shop_bonus_20_percent" }
                        PackCard { objectName: "sale"; amount: 180; sale: true }
                    }
                    Slot {
                        objectName: "diamonds250"

                        PackCard { objectName: "normal"; amount: 250; bonusKey: "#shop_bonus_25_percent" }
                    }
                    Slot {
                        objectName: "diamonds550"

                        PackCard { objectName: "normal"; amount: 550; bonusKey: "#shop_bonus_35_percent" }
                    }
                    Slot {
                        objectName: "diamonds1500"

                        PackCard { objectName: "normal"; amount: 1500; bonusKey: "#shop_bonus_50_percent"; featured: true }
                    }
                }
                TimerPill {
                    objectName: "saleTimer"
                    anchors { right: parent.right; rightMargin: Theme.margin }
                    LayoutMirroring.enabled: Theme.rightToLeft
                    width: 240
                    height: 46
                }
            }
            Shelf {
                objectName: "Keys"
                key: "#shop_keys"

                Slot { objectName: "keys5"; PackCard { objectName: "normal"; amount: 5; keys: true } cardWidth: 218 }
                Slot {
                    objectName: "keys30"
                    cardWidth: 218

                    PackCard { objectName: "normal"; amount: 30; keys: true; bonusKey: "#shop_bonus_20_percent" }
                }
                Slot {
                    objectName: "keys150"
                    cardWidth: 218

                    PackCard { objectName: "normal"; amount: 150; keys: true; bonusKey: "#shop_bonus_50_percent"; featured: true }
                }
            }
        }
        VideoButton {
            objectName: "offerwallButton"
            anchors { bottom: parent.bottom; bottomMargin: 26; horizontalCenter: parent.horizontalCenter }
            width: 690
            height: Theme.tapSize
            icon: "diamond"
            key: "#shop_offerwall"
        }
        Item {
            objectName: "ownMenu"
            width: parent.width

            BackButton { objectName: "closeButton" }
            CurrencyCounter { LayoutMirroring.enabled: Theme.rightToLeft; anchors { right: parent.right; rightMargin: Theme.margin } y: 26 }
        }
        Particles { objectName: "purchaseBurst"; playing: false; tint: Theme.gold; speed: 320; lifetime: 0.8; particleSize: 56 }
    }
}
