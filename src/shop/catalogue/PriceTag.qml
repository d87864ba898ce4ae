import QtQuick
import Moonvale

// The store's price on a card that is itself the button. Without a price it is not there.
Plate {
    property alias fontSize: price.fontSize

    height: 60
    radius: height / 2
    opacity: price.text === "" ? 0 : 1
    color: Theme.gold
    endColor: Theme.goldDeep
    borderColor: "#80fff6dd"
    borderWidth: 2

    Label {
        id: price
        objectName: "costText"
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        horizontalAlignment: Qt.AlignHCenter
        color: Theme.textOnGold
        bold: true
    }
}
