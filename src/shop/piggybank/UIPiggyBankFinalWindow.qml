import QtQuick
import Moonvale

Dialog {
    Heading { key: "#piggybank_final_title"; fontSize: 50; color: Theme.gold }
    Caption { key: "#piggybank_final"; fontSize: 27 }
    OfferHero { height: 320; source: "piggy-bank-open" }
    DiamondAmount { objectName: "reward" }
    GoldButton { objectName: "claimButton"; key: "#piggybank_collect" }
}
