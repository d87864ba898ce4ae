import QtQuick
import Moonvale

Dialog {
    panelWidth: 670
    spacing: 16

    Heading { key: "#piggybank_title"; color: Theme.gold }
    OfferHero { height: 210 }
    PiggyBankProgress {}
    Caption { objectName: "description"; key: "#piggybank_info"; fontSize: 26 }
    Item {
        width: parent.width
        height: 440

        ScrollList { objectName: "rewards"; anchors.fill: parent; spacing: 8 }
        // The foot of the list fades into the panel, so that a row half out of sight reads as more to scroll.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 70
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.panelBottom, 0) }
                GradientStop { position: 1; color: Theme.panelBottom }
            }
        }
    }
}
