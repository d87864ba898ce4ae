import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    TapArea { objectName: "tapZone"; anchors { fill: parent; topMargin: -200 } }
    Item {
        objectName: "slots"
        anchors.fill: parent

        CharacterSlot { objectName: "npc"; side: 1 }
        CharacterSlot { objectName: "player"; side: -1; accent: Theme.rose; accentDeep: Theme.roseDeep }
        CharacterSlot { objectName: "narrator" }
    }
    // A line that the view moves under the dialogue box: the choices hang from it, the rest stands on it.
    Item {
        objectName: "choiceArea"
        width: parent.width - 96

        Item {
            objectName: "choices"
            width: parent.width
            height: last.y + last.height

            ChoiceButton { objectName: "choice1" }
            ChoiceButton { objectName: "choice2"; y: 110 }
            ChoiceButton { id: last; objectName: "choice3"; y: 220 }
        }
        CountdownRing { objectName: "timer"; anchors.horizontalCenter: parent.horizontalCenter; y: -114 }
        Item {
            objectName: "balances"
            anchors.right: parent.right
            y: -88
            width: 170
            height: 80

            CurrencyCounter { objectName: "diamonds"; visible: false; opacity: 0; y: 8 }
            ClickWobbleEffect {
                objectName: "tickets"
                visible: false
                opacity: 0
                anchors.fill: parent

                CurrencyCounter { y: 8; icon: "ticket" }
            }
        }
    }
    TicketsTooltip { objectName: "ticketsTooltip" }
}
