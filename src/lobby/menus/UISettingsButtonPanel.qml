import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    IconButton { objectName: "button"; anchors { right: parent.right; rightMargin: 16 } y: 14; icon: "settings" }
    Item { objectName: "buttonOutPosition"; x: parent.width + 60; y: 58 }
}
