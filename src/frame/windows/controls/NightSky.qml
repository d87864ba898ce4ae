import QtQuick
import Moonvale

// The backdrop of a full-screen window. Taps stop here.
TapArea {
    anchors.fill: parent

    Rectangle { objectName: "shade"; anchors { fill: parent; topMargin: -200 } color: Theme.night }
    Picture { anchors.fill: parent; source: "night-sky"; fit: Picture.Stretch }
}
