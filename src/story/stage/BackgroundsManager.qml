import QtQuick
import Moonvale

// The world behind the story's windows. The scene is seen through the canvas; on a screen wider than the canvas, its
// borders show the same view, softened and dimmed, so that the picture seems to go on.
Rectangle {
    anchors.fill: parent
    color: "black"

    Picture {
        objectName: "backdrop"
        // Only a screen wider or taller than the canvas shows it.
        visible: parent.width > 751 || parent.height > 1761
        anchors.fill: parent
        fit: Picture.Cover
        blur: 28
        tint: Qt.rgba(0.42, 0.4, 0.52, 1)
    }
    Item {
        anchors.centerIn: parent
        width: 750
        height: parent.height
        clip: true

        Rectangle { anchors.fill: parent; color: "black" }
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
    }
    Rectangle { objectName: "shade"; anchors.fill: parent; color: "black" }
}
