import QtQuick
import Moonvale

// A round button of the book preview with its name beneath it.
ClickWobbleEffect {
    id: action

    property alias icon: icon.source
    property alias key: caption.key
    // Something waits behind the button.
    property bool isLit: false
    property bool isEmpty: false

    width: 200
    height: 140

    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: width
        radius: width / 2
        color: Theme.panelTop
        endColor: Theme.panelBottom
        borderColor: action.isLit ? Theme.gold : Theme.line
        borderWidth: 2
        glowColor: action.isLit ? Qt.alpha(Theme.goldDeep, 0.55) : Qt.alpha(Theme.shadow, 0.4)
        glowSize: 22

        Picture { id: icon; objectName: "icon"; anchors.centerIn: parent; width: 50; height: 50; opacity: action.isEmpty ? 0.45 : 1 }
    }
    Label {
        id: caption
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 34
        horizontalAlignment: Qt.AlignHCenter
        fontSize: Theme.captionSize
        color: action.isLit ? Theme.gold : Theme.mutedText
    }
}
