import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    Item { objectName: "buttonOutPosition"; x: -home.width; y: home.y + home.height / 2 }
    IconButton { id: home; objectName: "button"; x: 16; y: 14; icon: "home" }
}
