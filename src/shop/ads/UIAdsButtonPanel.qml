import QtQuick
import Moonvale

Item {
    id: panel

    property bool inStory: false

    anchors.fill: parent

    ClickWobbleEffect {
        id: button
        objectName: "button"
        x: panel.inStory ? panel.width - width - 16 : 605 - width / 2
        y: panel.inStory ? 270 : panel.height - height - 10
        width: panel.inStory ? Theme.tapSize : 200
        height: panel.inStory ? Theme.tapSize : 130

        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.inStory ? 6 : 0
            width: panel.inStory ? 76 : 92
            height: width
            radius: width / 2
            color: Qt.alpha(Theme.panelTop, 0.92)
            endColor: Qt.alpha(Theme.panelBottom, 0.92)
            borderColor: Theme.line
            borderWidth: 2

            Picture { anchors { fill: parent; margins: 6 } source: button.interactable ? "daily-video" : "daily-video-none" }
        }
        Caption { visible: !panel.inStory; y: 96; height: 32; wrap: false; key: "#ads_button"; fontSize: 22 }
    }
    Item {
        objectName: "buttonOutPosition"
        x: panel.inStory ? panel.width + 60 : 605
        y: panel.inStory ? 314 : panel.height + 90
    }
}
