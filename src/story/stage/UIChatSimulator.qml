import QtQuick
import Moonvale

Item {
    component Dot: Plate {
        width: 16
        height: width
        radius: width / 2
        color: Theme.text
    }
    component KeyRow: Row {
        id: keys

        property string letters

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 9

        Repeater {
            model: keys.letters.length

            Tile {
                width: 64
                height: 84
                radius: 14

                Label { anchors.centerIn: parent; text: keys.letters[index] }
            }
        }
    }

    anchors.fill: parent

    NightSky {}
    Item {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top }
        clip: true

        Column {
            objectName: "chatContent"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
            spacing: 14

            Plate {
                objectName: "typing"
                width: 132
                height: 72
                radius: 32
                color: Theme.violet
                endColor: Theme.violetDeep

                Dot { objectName: "dotOne"; x: 30 }
                Dot { objectName: "dotTwo"; x: 58 }
                Dot { objectName: "dotThree"; x: 86 }
            }
        }
    }
    Rectangle {
        id: header
        width: parent.width
        height: 140
        color: Theme.panelTop

        IconButton { objectName: "back"; x: 16; anchors.verticalCenter: parent.verticalCenter; icon: "back" }
        Plate {
            anchors.centerIn: parent
            width: 108
            height: width
            radius: width / 2
            color: Theme.plum
            endColor: Theme.indigo
            borderColor: Theme.gold
            borderWidth: 3

            Picture { objectName: "npcAvatar"; anchors { fill: parent; margins: 14 } radius: width / 2; source: "moon" }
        }
    }
    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 136 + (keyboard.visible ? keyboard.height : 0)
        color: Theme.panelBottom

        TapArea {
            objectName: "inputLine"
            x: Theme.spacing
            y: 20
            width: 600
            height: 96

            Plate { anchors.fill: parent; radius: 36; color: Theme.sunken; borderColor: Theme.line; borderWidth: 2 }
            Label { id: input; objectName: "inputField"; anchors { fill: parent; leftMargin: 28; rightMargin: 28 } wrap: true; fontSize: 27 }
            Label { objectName: "placeholder"; visible: false; anchors.fill: input; key: "#chat_placeholder"; color: Theme.mutedText }
        }
        IconButton {
            objectName: "send"
            anchors { right: parent.right; rightMargin: 18 }
            y: 20
            width: 96
            icon: "forward"
            plate { color: Theme.rose; endColor: Theme.roseDeep }
        }
        // Every key types the next character of the message, so one area serves for all.
        TapArea {
            id: keyboard
            objectName: "keyboard"
            visible: false
            anchors.bottom: parent.bottom
            width: parent.width
            height: 310

            Column {
                width: parent.width
                spacing: 12

                KeyRow { letters: "qwertyuiop" }
                KeyRow { letters: "asdfghjkl" }
                KeyRow { letters: "zxcvbnm" }
            }
        }
    }
}
