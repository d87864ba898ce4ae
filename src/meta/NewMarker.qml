import QtQuick
import Moonvale

// On a row that wants the player's attention.
Ribbon {
    objectName: "newPanel"
    anchors { left: parent.left; leftMargin: 8 }
    y: -8
    key: "#meta_new"
    fontSize: Theme.smallestSize
}
