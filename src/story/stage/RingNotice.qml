import QtQuick
import Moonvale

// A short notice over the stage: an icon in a ring, and a text on a banner that unrolls from it.
Item {
    id: notice

    property color accent: Theme.roseLight
    property alias fontSize: text.fontSize

    height: 96

    Plate {
        objectName: "banner"
        anchors { fill: parent; leftMargin: 20; topMargin: 6; bottomMargin: 6 }
        transformOrigin: Item.Left
        radius: height / 2
        color: Qt.alpha(Theme.plum, 0.95)
        endColor: Qt.alpha(Theme.indigo, 0.95)
        horizontal: true
        borderColor: Qt.alpha(notice.accent, 0.6)
        borderWidth: 2
    }
    Paragraph {
        id: text
        objectName: "text"
        anchors { fill: parent; margins: 9; leftMargin: notice.height + 8; rightMargin: 24 }
        lineSpacing: 0.9
        bold: true
    }
    Item {
        objectName: "medallion"
        width: notice.height
        height: width

        Ring { objectName: "ripple"; anchors.fill: parent; thickness: 3; color: notice.accent }
        Plate { anchors.fill: parent; radius: width / 2; color: Theme.plum; endColor: Theme.night }
        Ring { objectName: "ring"; anchors.centerIn: parent; color: notice.accent }
        Picture { objectName: "icon"; anchors.centerIn: parent; width: 56; height: width }
    }
}
