import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    // It stays above the bottom tenth of the screen, where a tap would not continue.
    Plate {
        objectName: "hint"
        visible: false
        opacity: 0
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height / 10 + 4 }
        width: label.x + label.width + 30
        height: 64
        radius: height / 2
        color: Qt.alpha(Theme.night, 0.85)
        borderColor: Theme.line
        borderWidth: 2

        Picture { x: 22; y: 11; width: 42; height: 42; source: "tap-hand" }
        Label { id: label; objectName: "label"; x: 76; height: parent.height; fontSize: 26; key: "#tap_to_continue" }
    }
}
