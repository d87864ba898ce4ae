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
    }
}
