import QtQuick
import Moonvale

// A tab on the screen's left edge that names the environment and opens the debug settings.
TapArea {
    anchors.verticalCenter: parent.verticalCenter
    width: 36
    height: 190

    Plate { anchors { fill: parent; leftMargin: -16 } radius: 12; color: Qt.alpha(Theme.violet, 0.8) }
    Label { objectName: "caption"; anchors.centerIn: parent; rotation: -90; fontSize: 20; bold: true }
}
