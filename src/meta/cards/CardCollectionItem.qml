import QtQuick
import Moonvale

ClickWobbleEffect {
    width: 330
    height: 495

    Panel { anchors.fill: parent; radius: Theme.smallRadius; glowSize: 0 }
    CardBack { objectName: "cardBack"; anchors.fill: parent }
    Picture { objectName: "cardFace"; anchors.fill: parent; fit: Picture.Cover; radius: Theme.smallRadius }
    Plate {
        anchors.fill: parent
        radius: Theme.smallRadius
        borderColor: lock.visible ? Theme.line : Theme.gold
        borderWidth: 3
    }
    CardSeal { id: lock; objectName: "lock"; anchors.centerIn: parent; width: 104 }
    Plate {
        objectName: "captionPlate"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3 }
        height: 74
        radius: Theme.smallRadius - 3
        color: Qt.alpha(Theme.night, 0.15)
        endColor: Qt.alpha(Theme.night, 0.85)

        Label {
            objectName: "caption"
            anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
            horizontalAlignment: Qt.AlignHCenter
            fontFamily: Theme.displayFace
            arabicFont: Theme.arabicDisplayFace
            fontSize: 27
        }
    }
    Spinner { objectName: "loadingSpinner"; anchors.centerIn: parent }
}
