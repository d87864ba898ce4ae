import QtQuick
import Moonvale

// A few words that sell.
Plate {
    property alias key: label.key
    property alias text: label.text
    property alias fontSize: label.fontSize

    width: label.implicitWidth + height * 0.8
    height: label.fontSize * 1.7
    radius: height / 2
    color: Theme.rose
    endColor: Theme.roseDeep
    borderColor: Theme.roseLight
    borderWidth: 2

    Label { id: label; anchors.centerIn: parent; fontSize: 20; bold: true }
}
