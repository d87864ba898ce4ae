import QtQuick
import Moonvale

Dialog {
    panelWidth: 670
    spacing: 16

    Heading { key: "#piggybank_title"; color: Theme.gold }
    OfferHero { height: 210 }
    PiggyBankProgress {}
    Caption { objectName: "description"; key: "#piggybank_info"; fontSize: 26 }
    ScrollList { objectName: "rewards"; width: parent.width; height: 440; spacing: 8 }
}
