import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    ClickWobbleEffect {
        objectName: "button"
        anchors { right: parent.right; rightMargin: 16 }
        y: 126
        width: 124
        height: 136

        OfferIcon { source: "pack-diamonds-pile" }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; key: "#shop_sale_3x"; fontSize: 18 }
        TimerPill { y: 102; width: parent.width; height: 34; hasClock: false; fontSize: 21 }
    }
    Item { objectName: "buttonOutPosition"; x: parent.width + 90; y: 194 }
}
