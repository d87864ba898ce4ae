import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    TapArea { objectName: "area"; anchors { fill: parent; topMargin: -200 } }
    Item {
        objectName: "layerHighlight"
        anchors.fill: parent

        Item {
            id: darkness
            objectName: "fadeBackground"
            anchors.fill: parent

            MaskableImage {
                objectName: "shade"
                anchors { fill: parent; topMargin: -200 }
                color: Qt.alpha(Theme.shading, 0.78)
                maskedBy: cutout
                holeRadius: cutout.radius
            }
            Plate { id: cutout; objectName: "cutoutRoot"; borderColor: Theme.gold; borderWidth: 4 }
        }
        Item {
            objectName: "hint"
            width: 460
            height: hintTexts.height + 40

            Item {
                objectName: "body"
                anchors.fill: parent

                Item {
                    objectName: "pointer"

                    Plate { anchors.centerIn: parent; width: 34; height: 34; radius: 5; rotation: 45; color: Theme.gold }
                }
                Panel { anchors.fill: parent; radius: Theme.smallRadius; borderColor: Theme.gold; borderWidth: 3; glowSize: 0 }
                Column {
                    id: hintTexts
                    x: 24
                    y: 18
                    width: parent.width - 48

                    Heading { objectName: "header"; color: Theme.gold; fontSize: 34 }
                    Paragraph { objectName: "description"; fontSize: 27 }
                }
            }
        }
    }
    Item {
        objectName: "layerAdvisor"
        anchors.fill: parent

        // A highlight darkens the screen by itself, and its hole has to stay bright.
        Item {
            anchors { fill: parent; topMargin: -200 }
            opacity: 1 - darkness.opacity

            Rectangle { objectName: "fade"; anchors.fill: parent; color: Theme.shading }
        }
        // Most of what the advisor talks about hangs from the top of the screen, so a tall one moves her only a little.
        Item {
            objectName: "messageRoot"
            y: 667 + (parent.height - 1334) / 4
            width: parent.width

            Item {
                objectName: "advisor"
                anchors.centerIn: parent

                Picture { anchors { centerIn: parent; verticalCenterOffset: -90 } width: 760; height: 760; source: "glow"; tint: Theme.violet }
                Picture { anchors.centerIn: parent; width: 600; height: 720; source: "advisor"; fadeFrom: 590; fadeTo: 720 }
            }
            AdvisorBubble { objectName: "messagePanel" }
        }
    }
    Item { objectName: "layerAnimation" }
}
