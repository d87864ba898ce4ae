import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    DockButton {
        id: button

        objectName: "button"
        x: (Theme.rightToLeft ? 605 : 145) - width / 2
        anchors { bottom: parent.bottom; bottomMargin: 8 }
        icon: "quest-scroll"
        key: "#quests_button"

        Badge { anchors.rightMargin: -12 }
    }
    Item { objectName: "buttonOutPosition"; x: Theme.rightToLeft ? 605 : 145; y: parent.height + button.height }
}
