import QtQuick
import Moonvale

Dialog {
    Heading { key: "#piggybank_promo_title"; fontSize: 50; color: Theme.gold }
    OfferHero { height: 320 }
    Paragraph { key: "#piggybank_promo" }
    PrimaryButton { objectName: "button"; key: "#piggybank_promo_button" }
}
