import QtQuick
import Moonvale

Dialog {
    Heading { key: "#piggybank_buyout_title"; color: Theme.gold }
    Caption { key: "#piggybank_buyout"; fontSize: 27 }
    OfferHero { source: "piggy-bank-filled" }
    DiamondAmount { objectName: "diamondsTotal" }
    PiggyBankProgress {}
    GoldButton { objectName: "buyButton" }
}
