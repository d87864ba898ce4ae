import QtQuick
import Moonvale

Item {
    ClickWobbleEffect {
        objectName: "starterPackButton"
        width: 124
        height: 136

        OfferIcon { source: "starter-pack" }
        TimerPill { y: 102; width: parent.width; height: 34; hasClock: false; fontSize: 21 }
    }
}
