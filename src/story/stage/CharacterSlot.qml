import QtQuick
import Moonvale

// A portrait standing behind a dialogue box. The box hangs from `boxTop` and unfolds downwards.
Item {
    id: slot

    // 1 enters from the right, -1 from the left; 0 is the narrator.
    property int side: 0
    property color accent: Theme.violet
    property color accentDeep: Theme.violetDeep
    readonly property real boxTop: height - 610

    anchors.fill: parent

    Item { id: fadeIn; objectName: "fadeIn"; x: slot.width / 2 + 66 * slot.side; y: slot.boxTop - 246 }
    Item { objectName: "fadeOut"; x: slot.width / 2 + 420 * slot.side; y: fadeIn.y }
    Item {
        objectName: "portrait"
        x: fadeIn.x - width / 2
        y: fadeIn.y - height / 2
        width: 600
        height: 720
        transformOrigin: Item.Bottom

        Item {
            objectName: "layers"
            anchors.fill: parent

            Picture { objectName: "currentBackground"; width: 560; height: 560 }
            Picture { objectName: "previousBackground"; width: 560; height: 560 }
            Plate { objectName: "plainHairBack"; visible: false; radius: width / 2 }
            StagePicture { objectName: "hairBack" }
            StagePicture { objectName: "body" }
            StagePicture { objectName: "currentFace" }
            StagePicture { objectName: "previousFace" }
            StagePicture { objectName: "outfit" }
            StagePicture { objectName: "hair" }
            StagePicture { objectName: "specialOverlay" }
        }
    }
    Item {
        objectName: "dialoguePanel"
        x: 24
        y: slot.boxTop
        width: slot.width - 2 * x
        height: 155

        Plate {
            anchors { fill: parent; topMargin: 34; bottomMargin: 12 }
            radius: Theme.radius
            color: slot.side === 0 ? Qt.alpha(Theme.indigo, 0.92) : Theme.panelTop
            endColor: Qt.alpha(slot.side === 0 ? Theme.night : Theme.panelBottom, 0.96)
            borderColor: slot.side === 0 ? Theme.line : Qt.lighter(slot.accent, 1.25)
            borderWidth: 2
        }
        Divider { visible: slot.side === 0 && !namePlate.visible; y: 62 }
        Plate {
            id: namePlate
            objectName: "namePlate"
            x: slot.side === 0 ? (parent.width - width) / 2 : (slot.side > 0) !== Theme.rightToLeft ? 36 : parent.width - width - 36
            y: 2
            width: Math.min(Math.max(name.implicitWidth + 72, 180), 480)
            height: 64
            radius: height / 2
            color: slot.accent
            endColor: slot.accentDeep
            borderColor: "#66ffffff"
            borderWidth: 2
            glowColor: Qt.alpha(Theme.shadow, 0.5)
            glowSize: 14
            glowOffset: 4

            Label {
                id: name
                objectName: "name"
                anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
                horizontalAlignment: Qt.AlignHCenter
                fontFamily: Theme.displayFace
                fontSize: 28
                letterSpacing: 2
                bold: true
            }
        }
        Label {
            objectName: "message"
            x: 44
            y: slot.side === 0 ? 108 : 96
            width: parent.width - 2 * x
            wrap: true
            minimumFontSize: 0
            fontFamily: slot.side === 0 ? Theme.displayFace : Theme.readingFace
            fontSize: 32
        }
    }
}
