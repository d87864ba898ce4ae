import QtQuick
import Moonvale

// Stands in the play button's place while there is nothing to play.
Plate {
    property alias key: label.key

    anchors.fill: parent
    radius: height / 2
    color: Theme.sunken
    borderColor: Qt.alpha(Theme.gold, 0.5)
    borderWidth: 2

    Label {
        id: label
        anchors { fill: parent; margins: 14 }
        horizontalAlignment: Qt.AlignHCenter
        fontFamily: Theme.displayFace
        fontSize: 36
        italic: true
        color: Theme.gold
    }
    ReplaceFontStyleForChineseLocalization { target: label }
}
