import QtQuick
import Moonvale

// The balances and the back control. The corner where reading ends belongs to the settings button.
Item {
    anchors.fill: parent

    Item {
        objectName: "topMenu"
        width: parent.width
        height: Theme.topMenuHeight

        BackButton { objectName: "backButton"; visible: false; opacity: 0 }
        Row {
            LayoutMirroring.enabled: Theme.rightToLeft
            anchors { right: parent.right; rightMargin: 114 }
            y: 14
            spacing: 10

            ClickWobbleEffect {
                objectName: "tickets"
                width: 130
                height: Theme.tapSize
                opacity: 0

                CurrencyCounter { anchors.verticalCenter: parent.verticalCenter; width: parent.width; icon: "ticket" }
            }
            Item {
                objectName: "keys"
                width: 150
                height: Theme.tapSize

                Plate {
                    objectName: "countdownTimer"
                    visible: false
                    x: 22
                    y: 74
                    width: 122
                    height: 32
                    radius: height / 2
                    color: Qt.alpha(Theme.night, 0.85)

                    Label {
                        objectName: "countdownTimerText"
                        anchors.fill: parent
                        horizontalAlignment: Qt.AlignHCenter
                        fontSize: 21
                        color: Theme.gold
                    }
                }
                CurrencyCounter { anchors.verticalCenter: parent.verticalCenter; width: parent.width; icon: "key"; text: "0" }
            }
            ClickWobbleEffect {
                objectName: "shopButton"
                width: 216
                height: Theme.tapSize

                // What the tutorial points at.
                Item { objectName: "ShopButton"; anchors { fill: parent; topMargin: 6; bottomMargin: 6 } }
                CurrencyCounter {
                    objectName: "diamonds"
                    text: "0"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    hasPlus: true
                }
                Item {
                    anchors { fill: parent; margins: 18; leftMargin: 40 }
                    clip: true

                    Picture {
                        objectName: "diamondsCounterHighlight"
                        visible: false
                        anchors.centerIn: parent
                        width: 110
                        height: 150
                        source: "glow"
                        fit: Picture.Stretch
                    }
                }
            }
        }
    }
    TicketsTooltip { objectName: "ticketsTooltip" }
}
