import QtQuick
import Moonvale

Plate {
    id: bar

    property real value: 0
    property alias fill: fill

    width: parent ? parent.width : 0
    height: 22
    radius: height / 2
    color: Theme.sunken
    borderColor: Qt.alpha(Theme.line, 0.3)
    borderWidth: 2

    Plate {
        id: fill
        visible: bar.value > 0
        anchors.left: parent.left
        width: Math.max(height, bar.width * bar.value)
        height: bar.height
        radius: height / 2
        horizontal: true
        color: Theme.rose
        endColor: Theme.gold
    }
}
