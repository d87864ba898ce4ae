import QtQuick
import Moonvale

// The frame of a `UIPopup`: a short notice below the top menu that lets taps through.
Item {
    default property alias contents: panel.data

    anchors.fill: parent

    Panel {
        id: panel
        objectName: "canvasGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topMenuHeight + 20
        width: 660
        height: 150
        borderColor: Qt.alpha(Theme.gold, 0.7)
    }
}
