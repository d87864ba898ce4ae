import QtQuick
import Moonvale

// A round button with a drawing, readable over any background.
ClickWobbleEffect {
    id: button

    property alias icon: icon.source
    property real iconSize: width * 0.48
    property alias plate: plate

    width: Theme.tapSize
    height: width

    Plate {
        id: plate
        anchors { fill: parent; margins: 6 }
        radius: width / 2
        color: Qt.alpha(Theme.panelTop, 0.92)
        endColor: Qt.alpha(Theme.panelBottom, 0.92)
        borderColor: Theme.line
        borderWidth: 2
        glowColor: Qt.alpha(Theme.shadow, 0.45)
        glowSize: 14
        glowOffset: 3
    }
    Picture {
        id: icon
        objectName: "icon"
        anchors.centerIn: parent
        width: button.iconSize
        height: width
        opacity: button.interactable ? 1 : 0.4
    }
}
