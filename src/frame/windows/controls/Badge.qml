import QtQuick
import Moonvale

// The number on a button's corner.
Plate {
    property alias text: label.text

    objectName: "counter"
    anchors { right: parent.right; top: parent.top; margins: -2 }
    width: Math.max(height, label.implicitWidth + 18)
    height: 38
    radius: height / 2
    color: Theme.rose
    endColor: Theme.roseDeep
    borderColor: Theme.text
    borderWidth: 2

    Label { id: label; objectName: "counterText"; anchors.centerIn: parent; fontSize: 22; bold: true }
}
