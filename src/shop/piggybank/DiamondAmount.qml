import QtQuick
import Moonvale

// A large number of diamonds, centred together with its drawing.
Label {
    anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -38 }
    height: 84
    fontFamily: Theme.displayFace
    fontSize: 76
    bold: true

    ImageAfterText { source: "diamond"; width: 68 }
}
