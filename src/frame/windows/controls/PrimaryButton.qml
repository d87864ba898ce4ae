import QtQuick
import Moonvale

// The main action of a window, and the base of the other text buttons.
ClickWobbleEffect {
    id: button

    property alias key: label.key
    property alias text: label.text
    property alias fontSize: label.fontSize
    property alias textColor: label.color
    property alias icon: icon.source
    property alias plate: plate
    readonly property real iconRoom: icon.source === "" ? 0 : icon.width + 12

    width: parent ? parent.width : 0
    height: 96

    Item {
        anchors.fill: parent
        opacity: button.interactable ? 1 : 0.5
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Plate {
            id: plate
            anchors.fill: parent
            radius: height / 2
            color: Theme.rose
            endColor: Theme.roseDeep
            borderColor: "#40ffffff"
            borderWidth: 2
            glowColor: Qt.alpha(endColor, 0.55)
            glowSize: 22
            glowOffset: 6
        }
        Picture {
            id: icon
            objectName: "icon"
            x: label.x + label.lastLine.x - button.iconRoom
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(48, button.height * 0.55)
            height: width
        }
        Label {
            id: label
            objectName: "label"
            anchors { fill: parent; leftMargin: button.height / 4 + button.iconRoom; rightMargin: button.height / 4 }
            horizontalAlignment: Qt.AlignHCenter
            fontSize: 32
            bold: true
        }
    }
}
