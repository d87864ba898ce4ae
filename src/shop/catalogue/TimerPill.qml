import QtQuick
import Moonvale

// How long an offer still runs.
Plate {
    property alias fontSize: label.fontSize
    property bool hasClock: true

    width: 300
    height: 52
    radius: height / 2
    color: Qt.alpha(Theme.night, 0.88)
    borderColor: Qt.alpha(Theme.gold, 0.6)
    borderWidth: 2

    Picture {
        visible: parent.hasClock
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: width
        source: "clock"
        tint: Theme.gold
    }
    Label {
        id: label
        objectName: "timerText"
        anchors { fill: parent; leftMargin: parent.hasClock ? 46 : 6; rightMargin: parent.hasClock ? 16 : 6 }
        horizontalAlignment: Qt.AlignHCenter
        color: Theme.gold
        fontSize: 26
        bold: true
    }
}
