import QtQuick
import Moonvale

// What the ad mediation's local stand-in shows in place of an advertisement.
NightSky {
    id: ad

    property bool rewarded: false
    property int secondsLeft: 1

    Column {
        anchors.centerIn: parent
        width: 600
        spacing: 36

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: width

            Ring { anchors.fill: parent; thickness: 14; color: Theme.raised }
            Ring { anchors.fill: parent; thickness: 14; color: Theme.gold; value: ad.value }
            Heading { visible: ad.secondsLeft > 0; anchors.fill: parent; text: ad.secondsLeft; fontSize: 110 }
            Picture { visible: ad.secondsLeft === 0; anchors.centerIn: parent; width: 110; height: width; source: "check" }
        }
        Heading { key: "#ad_placeholder_title" }
        Caption {
            objectName: "kind"
            fontSize: 28
            key: !ad.rewarded ? "#ad_placeholder_interstitial" : ad.secondsLeft > 0 ? "#ad_placeholder_rewarded" : "#ad_placeholder_rewarded_done"
        }
        Item {
            width: parent.width
            height: 96

            QuietButton { objectName: "skip"; visible: ad.secondsLeft > 0; key: "#ad_placeholder_skip" }
            PrimaryButton { objectName: "finish"; visible: ad.secondsLeft === 0; key: "#ad_placeholder_finish" }
        }
    }
}
