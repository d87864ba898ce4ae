import QtQuick
import Moonvale

Dialog {
    hasCloseButton: false

    Heading { key: "#piggybank_checkpoint_title"; color: Theme.gold }
    Caption { key: "#piggybank_checkpoint"; fontSize: 27 }
    OfferHero { height: 250; source: "pack-diamonds-few" }
    DiamondAmount { objectName: "rewardAmount" }
    PiggyBankProgress {}
    GoldButton { objectName: "getButton"; key: "#piggybank_collect" }
}
