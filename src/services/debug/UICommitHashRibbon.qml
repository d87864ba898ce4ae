import QtQuick
import Moonvale

Label { anchors { left: parent.left; bottom: parent.bottom; margins: 4 } fontSize: 18; outlineColor: Theme.night; opacity: 0.7 }
