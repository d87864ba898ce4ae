import QtQuick
import Moonvale

Item {
    component Slot: ClickWobbleEffect {
        id: slot

        property bool keys: false

        width: 310
        height: 476

        PackCard { objectName: "normal"; keys: slot.keys; featured: true }
        PackCard { objectName: "sale"; keys: slot.keys; sale: true }
    }

    anchors.fill: parent

    TapArea {
        objectName: "background"
        anchors { fill: parent; topMargin: -200 }

        Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.shading, 0.96) }
        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: 130; width: 1000; height: width; source: "glow"; tint: Theme.violet; opacity: 0.7 }
        Caption { anchors { bottom: parent.bottom; bottomMargin: 220 } key: "#instant_offer_dismiss" }
    }
    Particles { objectName: "particle"; anchors.centerIn: parent; width: 660; height: 760; rate: 6; tint: Theme.gold }
    Heading {
        objectName: "caption"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: cards.top; bottomMargin: 64 }
        width: 640
    }
    Row {
        id: cards
        objectName: "offerCardsParent"
        anchors { centerIn: parent; verticalCenterOffset: 60 }
        spacing: 36

        Slot { objectName: "diamondCard" }
        Slot { objectName: "diamondCardSecond" }
        Slot { objectName: "keysCard"; keys: true }
    }
    Column {
        objectName: "offerSpecialParent"
        anchors { centerIn: parent; verticalCenterOffset: -20 }
        width: 640
        spacing: 14

        Heading { key: "#instant_offer_special_title"; fontSize: Theme.titleSize; color: Theme.gold }
        Paragraph { key: "#instant_offer_special_message"; height: implicitHeight + 40; verticalAlignment: Qt.AlignTop }
        ClickWobbleEffect {
            objectName: "offerCard"

            property alias bonusKey: card.bonusKey

            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            height: 610

            PackCard { id: card; featured: true }
        }
    }
}
