import QtQuick
import Moonvale

// Darkens what lies behind a window and keeps taps from it. It reaches up behind a notch.
TapArea {
    objectName: "shading"
    anchors { fill: parent; topMargin: -200 }

    Rectangle { anchors.fill: parent; color: Theme.shading }
}
