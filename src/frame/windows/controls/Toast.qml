import QtQuick
import Moonvale

// The frame of a `UIPopup`: a short notice that lets taps through. In the lobby it stands below the top menu; over a
// chapter it keeps to the top edge, smaller, above the faces of the stage and the closet.
Item {
    default property alias contents: panel.data
    property bool overStory: false

    anchors.fill: parent

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.overStory ? 10 : Theme.topMenuHeight + 20
        width: panel.width
        height: panel.height
        scale: parent.overStory ? 0.76 : 1
        transformOrigin: Item.Top

        Panel {
            id: panel
            objectName: "canvasGroup"
            width: 660
            height: 150
            borderColor: Qt.alpha(Theme.gold, 0.7)
        }
    }
}
