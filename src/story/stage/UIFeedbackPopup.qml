import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    RingNotice {
        objectName: "popup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 520
        accent: Theme.gold
        fontSize: 26
    }
}
