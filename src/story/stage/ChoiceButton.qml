import QtQuick
import Moonvale

// An answer: violet when free, gold with its price when for sale, gold-rimmed with a tick once bought.
Item {
    id: choice

    property bool isPaid: false
    property bool isAlreadyPaid: false
    // The drawing of the ticket that pays for it; a diamond when none does.
    property string ticketIcon: ""

    width: parent ? parent.width : 0
    height: 96

    ClickWobbleEffect {
        objectName: "button"
        anchors.fill: parent

        Plate {
            anchors.fill: parent
            radius: 30
            color: choice.isPaid ? Theme.gold : Theme.violet
            endColor: choice.isPaid ? Theme.goldDeep : Theme.violetDeep
            borderColor: choice.isPaid ? "#ccfff6dd" : choice.isAlreadyPaid ? Theme.gold : "#59ffffff"
            borderWidth: choice.isAlreadyPaid ? 4 : 2
            glowColor: choice.isPaid ? Qt.alpha(Theme.goldDeep, 0.55) : Qt.alpha(Theme.shadow, 0.55)
            glowSize: 18
            glowOffset: choice.isPaid ? 0 : 5
        }
        Label {
            objectName: "answer"
            anchors {
                fill: parent
                margins: 6
                leftMargin: choice.isAlreadyPaid ? 76 : 28
                rightMargin: choice.isPaid ? price.width + 30 : anchors.leftMargin
            }
            horizontalAlignment: Qt.AlignHCenter
            wrap: true
            lineSpacing: 0.88
            fontSize: 29
            bold: true
            color: choice.isPaid ? Theme.textOnGold : Theme.text
        }
        Plate {
            id: price
            objectName: "price"
            visible: choice.isPaid
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: cost.x + cost.width + 20
            height: 60
            radius: 22
            color: Theme.indigo

            Picture { objectName: "currencyIcon"; x: 12; y: 9; width: 42; height: 42; source: choice.ticketIcon !== "" ? choice.ticketIcon : "diamond" }
            Label { id: cost; objectName: "cost"; x: 60; height: parent.height; bold: true }
        }
        Picture {
            objectName: "alreadyPaid"
            visible: choice.isAlreadyPaid
            anchors { right: parent.right; rightMargin: 26; verticalCenter: parent.verticalCenter }
            width: 38
            height: 38
            source: "check"
            tint: Theme.gold
        }
    }
    Item { objectName: "randomRewardBurstOrigin"; anchors.centerIn: parent }
}
