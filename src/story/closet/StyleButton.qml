import QtQuick
import Moonvale

ClickWobbleEffect {
    width: 216
    height: 160

    Plate { anchors.fill: parent; radius: 28; color: "#9c86cf"; endColor: "#5b419c" }
    LookLayers { anchors.horizontalCenter: parent.horizontalCenter; y: 2; width: 120; height: width; unit: width / 200; clip: true }
    Plate {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 46
        radius: 23
        color: Theme.violet
        endColor: Theme.violetDeep

        Label {
            objectName: "caption"
            anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
            horizontalAlignment: Qt.AlignHCenter
            fontSize: 26
            bold: true
        }
    }
    Plate { anchors { fill: parent; margins: -1 } radius: 28; borderColor: Qt.alpha(Theme.roseLight, 0.45); borderWidth: 2 }
}
