import QtQuick
import Moonvale

// On a row that wants the player's attention.
Ribbon {
    objectName: "newPanel"
    x: 8
    y: -8
    key: "#meta_new"
    fontSize: Theme.smallestSize
}
