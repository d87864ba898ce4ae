import QtQuick
import Moonvale

Item {
    id: call

    property bool isRinging: true

    component Disc: Plate {
        anchors.centerIn: parent
        height: width
        radius: width / 2
    }
    component PhoneButton: ClickWobbleEffect {
        id: button

        property alias color: disc.color
        property alias endColor: disc.endColor
        property alias turn: handset.rotation

        width: 148
        height: width

        Disc { id: disc; width: button.width; borderColor: "#59ffffff"; borderWidth: 2; glowColor: Qt.alpha(endColor, 0.7); glowSize: 30 }
        Picture { id: handset; anchors.centerIn: parent; width: 72; height: 72; source: "call-handset" }
    }
    component JumpButton: ClickWobbleEffect {
        property alias icon: arrow.source

        width: 104
        height: width

        Picture { id: arrow; anchors { fill: parent; margins: 8 } }
        Label { anchors { centerIn: parent; verticalCenterOffset: 4 } text: "10"; fontSize: 26; bold: true }
    }
    component MainIcon: Picture {
        anchors.centerIn: parent
        width: 54
        height: 54
    }

    anchors.fill: parent

    NightSky {}
    // While the call plays, the portrait draws back to make room for what is said.
    Item {
        id: caller
        anchors {
            horizontalCenter: parent.horizontalCenter
            verticalCenter: parent.verticalCenter
            verticalCenterOffset: call.isRinging ? -310 : -380
        }
        width: 420
        height: width
        scale: call.isRinging ? 1 : 0.72

        Disc {
            visible: call.isRinging
            width: 600
            borderColor: Theme.roseLight
            borderWidth: 4

            NumberAnimation on scale { running: call.visible && call.isRinging; from: 0.72; to: 1.1; duration: 1500; loops: Animation.Infinite }
            NumberAnimation on opacity { running: call.visible && call.isRinging; from: 0.9; to: 0; duration: 1500; loops: Animation.Infinite }
        }
        Disc { width: 540; color: Qt.alpha(Theme.violet, 0.14) }
        Disc { width: 482; color: Qt.alpha(Theme.violet, 0.22) }
        Disc { width: 432; color: Theme.violet; endColor: Theme.plum; glowColor: Qt.alpha(Theme.rose, 0.6); glowSize: 70 }
        Picture { objectName: "portrait"; anchors.fill: parent; radius: width / 2 }
        Disc { width: 432; borderColor: Theme.gold; borderWidth: 7 }
    }
    Heading {
        id: name
        objectName: "name"
        x: 40
        y: caller.y + caller.height * (1 + caller.scale) / 2 + 64
        width: parent.width - 80
        height: 84
        fontSize: 64
    }
    Caption { visible: call.isRinging; anchors.top: name.bottom; key: "#call_incoming"; fontSize: Theme.bodySize }
    Paragraph {
        id: said
        objectName: "caption"
        visible: !call.isRinging
        anchors { top: name.bottom; horizontalCenter: parent.horizontalCenter }
        width: 640
        height: 132
        verticalAlignment: Qt.AlignTop
    }
    Item {
        objectName: "player"
        anchors { horizontalCenter: parent.horizontalCenter; top: call.isRinging ? name.bottom : said.bottom; topMargin: 20 }
        width: 590
        height: 270

        TapArea {
            objectName: "timeLine"
            width: parent.width
            height: Theme.tapSize

            Plate { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 12; radius: 6; color: Theme.line }
            Item {
                objectName: "progressLine"
                anchors.verticalCenter: parent.verticalCenter
                height: 12

                Plate { anchors.fill: parent; radius: 6; horizontal: true; color: Theme.rose; endColor: Theme.roseLight }
                Item { x: parent.width; y: 6; Disc { width: 36; color: Theme.text; glowColor: Theme.rose; glowSize: 14 } }
            }
        }
        Label { objectName: "currentTime"; y: 74; fontSize: 26 }
        Label { objectName: "totalTime"; anchors.right: parent.right; y: 74; fontSize: 26; color: Theme.mutedText }
        JumpButton { objectName: "tenBack"; x: 80; anchors.verticalCenter: main.verticalCenter; icon: "call-rewind" }
        ClickWobbleEffect {
            id: main
            objectName: "main"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 132
            height: width

            Disc { width: 132; color: Theme.violet; endColor: Theme.violetDeep; borderColor: "#59ffffff"; borderWidth: 2 }
            MainIcon { objectName: "pauseIcon"; source: "call-pause" }
            MainIcon { objectName: "playIcon"; source: "play" }
            MainIcon { objectName: "repeatIcon"; source: "reload" }
        }
        JumpButton { objectName: "tenForward"; x: parent.width - width - 80; anchors.verticalCenter: main.verticalCenter; icon: "call-forward" }
    }
    Item {
        anchors { bottom: parent.bottom; bottomMargin: 110 }
        width: parent.width
        height: 148

        Item { objectName: "rejectButtonCallStatePosition"; x: 200 }
        Item { objectName: "rejectButtonPlayStatePosition"; x: parent.width / 2 }
        PhoneButton { objectName: "reject"; color: "#f0566b"; endColor: "#b8203f"; turn: 135 }
        PhoneButton {
            objectName: "accept"
            x: parent.width - 200 - width / 2
            color: "#3ed49b"
            endColor: "#138a62"

            GoldButton {
                objectName: "price"
                enabled: false
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -14 }
                width: 148
                height: 64
                icon: "diamond"
            }
        }
    }
    ClickWobbleEffect {
        objectName: "diamonds"
        anchors { right: parent.right; rightMargin: 24 }
        y: 14
        width: 200
        height: Theme.tapSize

        CurrencyCounter { anchors.centerIn: parent; hasPlus: true }
    }
}
