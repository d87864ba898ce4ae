import QtQuick
import Moonvale

// A button on the lobby's foot: a round drawing over a caption, with room for a `Badge`.
ClickWobbleEffect {
    id: button

    property alias icon: icon.source
    property alias key: caption.key
    property alias iconSize: icon.width
    // Only the drawing, at the size of an `IconButton`.
    property bool compact: false
    default property alias extras: disc.data

    width: compact ? Theme.tapSize : 140
    height: width

    Plate {
        id: disc

        anchors.horizontalCenter: parent.horizontalCenter
        y: button.compact ? 6 : 2
        width: button.compact ? 76 : 100
        height: width
        radius: width / 2
        color: Theme.plum
        endColor: Theme.indigo
        borderColor: Qt.alpha(Theme.gold, button.interactable ? 0.8 : 0.25)
        borderWidth: 2
        glowColor: Theme.shadow
        glowSize: 16
        glowOffset: 4

        Picture { id: icon; anchors.centerIn: parent; width: 64; height: width }
    }
    Label {
        id: caption

        visible: !button.compact
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 200
        height: 34
        horizontalAlignment: Qt.AlignHCenter
        fontSize: 22
        bold: true
    }
}
