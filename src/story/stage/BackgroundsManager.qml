import QtQuick
import Moonvale

Rectangle {
    anchors.fill: parent
    color: "black"

    Item {
        objectName: "lens"

        // How much of the scene the screen's height covers.
        property real viewHeight: 1334

        anchors.centerIn: parent
        scale: parent.height / viewHeight

        Item { objectName: "scene" }
    }
    Item {
        objectName: "aura"
        visible: false
        anchors.fill: parent

        Picture { objectName: "auraGlow"; anchors.fill: parent; source: "aura-glow"; fit: Picture.Stretch }
        Picture {
            objectName: "auraRing"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 920 - height / 2
            width: 540
            height: width
            source: "aura-ring"
        }
    }
    Rectangle { objectName: "shade"; anchors.fill: parent; color: "black" }
}
