import QtQuick
import Moonvale

ClickWobbleEffect {
    width: 690
    height: 400

    CoverArt {
        objectName: "art"

        Plate {
            objectName: "coverFlagNew"
            x: 36
            y: 32
            width: flag.implicitWidth + 40
            height: 44
            radius: height / 2
            color: Theme.rose
            endColor: Theme.roseDeep
            borderColor: Qt.alpha(Theme.text, 0.35)
            borderWidth: 2

            Label { id: flag; anchors.centerIn: parent; key: "#lobby_new_flag"; fontSize: 22; bold: true; letterSpacing: 2 }
        }
        // A book with no chapter out yet: the picture is veiled, and a ribbon says when to come back.
        Item {
            objectName: "coverFlagSoon"
            anchors.fill: parent
            z: 1
            visible: false

            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Qt.alpha(Theme.night, 0.42) }
            Plate {
                x: 36
                y: 32
                width: soonRow.implicitWidth + 44
                height: 48
                radius: height / 2
                color: Qt.alpha(Theme.night, 0.92)
                endColor: Qt.alpha(Theme.plum, 0.92)
                borderColor: Theme.gold
                borderWidth: 2

                Row {
                    id: soonRow
                    anchors.centerIn: parent
                    spacing: 10

                    Picture { anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; source: "clock" }
                    Label { key: "#lobby_coming_soon"; fontSize: 23; bold: true; color: Theme.gold; letterSpacing: 1 }
                }
            }
        }
    }
}
