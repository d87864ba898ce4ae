import QtQuick
import Moonvale

// A pack with its amount and price. It keeps its proportions at any width.
Plate {
    id: card

    property int amount: 0
    property bool keys: false
    property bool sale: false
    property bool featured: sale
    property string bonusKey: ""
    readonly property string bundleId: "com.quorvell.moonvale." + amount + (keys ? "_keys" : "_diamonds") + (sale ? "_3x_sale" : "")
    readonly property real unit: width / 200

    anchors.fill: parent
    radius: Theme.smallRadius * unit
    color: sale ? "#7c2068" : featured ? "#59299a" : "#3d2874"
    endColor: sale ? "#3a1248" : "#221750"
    borderColor: featured ? Theme.gold : Theme.line
    borderWidth: featured ? 3 : 2

    PackArt {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: quantity.top; bottomMargin: -4 }
        width: Math.min(176 * card.unit, quantity.y - 6)
        amount: Number(quantity.text)
        keys: card.keys
    }
    Label {
        objectName: "oldQuantityText"
        visible: card.sale
        anchors { left: parent.left; leftMargin: 16 * card.unit; verticalCenter: quantity.verticalCenter }
        text: card.amount / 3
        color: Theme.roseLight
        fontSize: 26 * card.unit
        strikeOut: true
    }
    Label {
        id: quantity
        objectName: "quantityText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: price.top; bottomMargin: 4 * card.unit }
        anchors.horizontalCenterOffset: card.sale ? 14 * card.unit : 0
        height: 56 * card.unit
        text: card.amount
        fontFamily: Theme.displayFace
        fontSize: 44 * card.unit
        bold: true
    }
    PriceTag {
        id: price
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 * card.unit }
        height: 56 * card.unit
        fontSize: 28 * card.unit
    }
    Ribbon {
        objectName: "bonus"
        visible: card.sale || card.bonusKey !== ""
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        key: card.sale ? "#shop_sale_3x" : card.bonusKey === "" ? "#shop_bonus_20_percent" : card.bonusKey
        fontSize: 20 * Math.min(card.unit, 1.3)
    }
}
