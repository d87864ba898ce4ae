import QtQuick
import Moonvale

Item {
    component Title: Heading { y: 4; color: Theme.gold; fontSize: 48 }
    component Note: Caption { y: 76; fontSize: 27; color: Theme.text }

    anchors.fill: parent

    Shading {}
    Item {
        objectName: "canvasGroup"
        anchors.fill: parent

        Rectangle { anchors { fill: parent; topMargin: -200 } color: Theme.night; opacity: 0.92 }
        Item {
            id: page
            anchors { centerIn: parent; verticalCenterOffset: 50 }
            width: 690
            height: 1170

            Item {
                objectName: "blueBorder"
                anchors.fill: card

                Picture { anchors.centerIn: parent; width: 1100; height: 1100; source: "rays"; opacity: 0.55 }
                Plate {
                    anchors { fill: parent; margins: -10 }
                    radius: 40
                    color: "#8fc4ff"
                    endColor: Theme.violet
                    glowColor: "#b36f8bff"
                    glowSize: 56
                }
            }
            TapArea {
                id: card
                objectName: "card"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 152
                width: 500
                height: 750

                CardBack { objectName: "coverMask"; anchors.fill: parent }
                Picture { objectName: "blurredCard"; anchors.fill: parent; fit: Picture.Cover; radius: 31 }
                Picture { objectName: "cardImage"; anchors.fill: parent; fit: Picture.Cover; radius: 31 }
                Plate { anchors { fill: parent; margins: -1 } radius: 32; borderColor: Theme.gold; borderWidth: 3 }
                Spinner { objectName: "loadingSpinner"; anchors.centerIn: parent }
                Particles {
                    objectName: "particle"
                    anchors.fill: parent
                    playing: false
                    tint: Theme.gold
                    burst: 30
                    rate: 50
                    lifetime: 2
                    particleSize: 64
                    speed: 90
                    spin: 90
                }
            }
            Item {
                objectName: "newCardState"
                anchors.fill: parent

                Title { key: "#card_new_title" }
                Note { key: "#card_new_text" }
                CardSeal { objectName: "seal"; x: (parent.width - width) / 2; y: card.y + (card.height - height) / 2; width: 150 }
                GoldButton {
                    objectName: "collect"
                    x: card.x
                    y: 950
                    width: card.width

                    Label {
                        anchors { fill: parent; leftMargin: 40; rightMargin: price.visible ? 180 : 40 }
                        horizontalAlignment: price.visible ? Qt.AlignLeft : Qt.AlignHCenter
                        key: "#card_collect"
                        color: Theme.textOnGold
                        fontSize: 34
                        bold: true
                    }
                    Plate {
                        id: price
                        objectName: "price"
                        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                        width: 150
                        height: 68
                        radius: height / 2
                        color: Qt.alpha(Theme.night, 0.85)

                        Picture { objectName: "currencyIcon"; x: 18; y: 12; width: 44; height: 44; source: "diamond" }
                        Label {
                            objectName: "priceText"
                            anchors { fill: parent; leftMargin: 62; rightMargin: 14 }
                            horizontalAlignment: Qt.AlignHCenter
                            color: Theme.gold
                            fontSize: 34
                            bold: true
                        }
                    }
                }
            }
            QuietButton { objectName: "skip"; x: card.x; y: 1068; width: card.width; key: "#card_skip" }
            // Below the collect button's place, so that a double tap does not dismiss the unboxing.
            Item {
                objectName: "boughtState"
                anchors.fill: parent

                Title { key: "#card_bought_title" }
                Paragraph { x: card.x; y: 950; width: card.width; height: 90; key: "#card_bought_text" }
                PrimaryButton { objectName: "save"; x: card.x; y: 1064; width: card.width; key: "#card_save" }
            }
            Item {
                objectName: "reviewState"
                anchors.fill: parent

                QuietButton { objectName: "close"; x: card.x; y: 970; width: card.width; key: "#card_close" }
            }
            Item {
                objectName: "collectionHeader"
                anchors.fill: parent

                Note { objectName: "collectionHeaderCaption"; key: "#card_in_gallery"; color: Theme.gold }
            }
        }
        ClickWobbleEffect {
            objectName: "diamonds"
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 14
            width: 216
            height: Theme.tapSize

            CurrencyCounter { anchors.verticalCenter: parent.verticalCenter; width: parent.width; hasPlus: true }
        }
        ClickWobbleEffect {
            objectName: "tickets"
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 14
            width: 150
            height: Theme.tapSize

            CurrencyCounter { anchors.verticalCenter: parent.verticalCenter; width: parent.width; icon: "ticket" }
        }
    }
    TicketsTooltip { objectName: "ticketsTooltip" }
}
