import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    Item {
        objectName: "scenery"
        anchors.fill: parent

        NightSky {}
        Item {
            objectName: "title"
            anchors.fill: parent

            Picture { anchors.centerIn: parent; width: 740; height: width; source: "rays"; opacity: 0.7 }
            Column {
                x: 60
                y: parent.height / 2 + 250
                width: parent.width - 2 * x
                spacing: 14

                Heading { key: "#chapter_complete"; fontSize: Theme.titleSize }
                Divider {}
                Paragraph { key: "#chapter_gift"; color: Theme.mutedText }
            }
        }
    }
    Picture { objectName: "box"; anchors.centerIn: parent; width: 380; height: width; source: "gift-box" }
    Particles {
        objectName: "burst"
        anchors.centerIn: parent
        playing: false
        tint: Theme.gold
        particleSize: 46
        speed: 380
        gravity: 220
        spin: 120
        lifetime: 1.2
    }
    CurrencyCounter { objectName: "counter"; anchors.horizontalCenter: parent.horizontalCenter; y: 150 }
    Item {
        objectName: "diamondReward"
        anchors.centerIn: parent
        width: 220
        height: width

        Picture { anchors.fill: parent; source: "diamond" }
        Label {
            objectName: "amount"
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 300
            height: 96
            horizontalAlignment: Qt.AlignHCenter
            fontFamily: Theme.displayFace
            fontSize: 76
            bold: true
            color: Theme.gold
        }
    }
    Dialog {
        objectName: "videoOffer"
        emblem: "gift-box"
        hasCloseButton: false

        Heading { key: "#chapter_video_title" }
        Paragraph { key: "#chapter_video_text"; color: Theme.mutedText }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Picture { width: 110; height: width; source: "diamond" }
            Label { objectName: "reward"; height: 110; fontFamily: Theme.displayFace; fontSize: 76; bold: true; color: Theme.gold }
        }
        VideoButton { objectName: "watch"; key: "#chapter_video_watch" }
        QuietButton { objectName: "skip"; key: "#chapter_video_skip" }
    }
}
