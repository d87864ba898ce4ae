import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    DockButton {
        id: button

        objectName: "button"
        x: 375 - width / 2
        anchors { bottom: parent.bottom; bottomMargin: 8 }
        icon: "trophy"
        key: "#achievements_title"

        Badge { anchors.rightMargin: -12 }
    }
    Item { objectName: "buttonOutPosition"; x: 375; y: parent.height + button.height }
}
