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
    Spinner { objectName: "loadingSpinner"; anchors.centerIn: parent }
}
