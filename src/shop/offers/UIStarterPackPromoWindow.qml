import QtQuick
import Moonvale

Item {
    component Content: ClickWobbleEffect {
        width: 264
        height: 104

        Tile { anchors.fill: parent }
        Item {
            objectName: "icon"
            x: 24
            y: 14
            width: 76
            height: 76

            Picture { objectName: "diamondIcon"; anchors.fill: parent; source: "diamond" }
            Picture { objectName: "keyIcon"; anchors.fill: parent; source: "key" }
            Picture { objectName: "outfitTicketIcon"; anchors.fill: parent; source: "ticket" }
            Picture { objectName: "haircutTicketIcon"; anchors.fill: parent; source: "ticket"; tint: Theme.gold }
            Picture { objectName: "choiceTicketIcon"; anchors.fill: parent; source: "ticket"; tint: Theme.mutedText }
            Picture { objectName: "hourlyPassIcon"; anchors.fill: parent; source: "clock" }
        }
        Heading { objectName: "amount"; anchors { fill: parent; leftMargin: 104; rightMargin: 16 } wrap: false; fontSize: 52 }
    }

    anchors.fill: parent

    Dialog {
        spacing: 20

        Heading { key: "#starter_pack_promo_title"; fontSize: Theme.titleSize; color: Theme.gold }
        Caption { key: "#starter_pack_promo_message"; fontSize: 27 }
        OfferHero {
            source: "starter-pack"

            Plate {
                x: 410
                width: 136
                height: width
                radius: width / 2
                rotation: 12
                color: Theme.rose
                endColor: Theme.roseDeep
                borderColor: Theme.gold
                borderWidth: 4

                Heading { objectName: "discountText"; x: 14; y: 22; width: 108; height: 56; wrap: false }
                Paragraph { x: 22; y: 74; width: 92; height: 34; wrap: false; key: "#starter_pack_promo_off"; fontSize: 24; bold: true }
            }
            Ribbon { objectName: "valueText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } fontSize: 26 }
        }
        Row {
            objectName: "items"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing

            Content { objectName: "firstItem" }
            Content { objectName: "secondItem" }
        }
        TimerPill { anchors.horizontalCenter: parent.horizontalCenter; width: 380 }
        Caption { objectName: "oldPriceText"; height: 46; wrap: false; fontSize: 32; strikeOut: true }
        GoldButton { objectName: "buyButton"; fontSize: 40 }
    }
    TextTooltip { objectName: "tooltip" }
}
