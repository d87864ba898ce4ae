import QtQuick
import Moonvale

// The two ways to take a reward: doubled after a video, or as it is.
Column {
    width: parent.width
    spacing: 18

    Caption { key: "#meta_double_hint" }
    VideoButton {
        objectName: "claimAds"

        Picture { anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } width: 48; height: 48; source: "diamond" }
        Plate {
            x: 26
            y: -14
            width: 64
            height: 38
            radius: height / 2
            color: Theme.gold
            endColor: Theme.goldDeep

            Label { anchors.centerIn: parent; text: "×2"; color: Theme.textOnGold; fontSize: Theme.captionSize; bold: true }
        }
    }
    GoldButton {
        objectName: "claimNoAds"

        Picture { anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } width: 48; height: 48; source: "diamond" }
    }
}
