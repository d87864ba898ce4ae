import QtQuick
import Moonvale

Item {
    id: panel

    property bool inStory: false

    anchors.fill: parent

    DockButton {
        objectName: "button"
        x: panel.inStory ? (Theme.rightToLeft ? 16 : panel.width - width - 16) : (Theme.rightToLeft ? 145 : 605) - width / 2
        y: panel.inStory ? 270 : panel.height - height - 8
        compact: panel.inStory
        icon: interactable ? "daily-video" : "daily-video-none"
        iconSize: compact ? 64 : 84
        key: "#ads_button"
    }
    Item {
        objectName: "buttonOutPosition"
        x: panel.inStory ? (Theme.rightToLeft ? -60 : panel.width + 60) : Theme.rightToLeft ? 145 : 605
        y: panel.inStory ? 314 : panel.height + 90
    }
}
