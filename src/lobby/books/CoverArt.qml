import QtQuick
import Moonvale

// A book's cover with its title on the calm left side, set from the side its language starts, and a placeholder
// until the picture has loaded.
Item {
    id: art

    property bool isEmpty: true
    property color emptyCoverColor: Qt.rgba(0.235, 0.235, 0.235, 1)

    width: 690
    height: 400

    Plate {
        anchors.fill: parent
        radius: Theme.radius
        color: art.emptyCoverColor
        glowColor: Theme.shadow
        glowSize: 30
        glowOffset: 10
        lingers: true
    }
    Picture { objectName: "cover"; anchors.fill: parent; radius: Theme.radius; fit: Picture.Cover }
    Plate {
        anchors.fill: parent
        radius: Theme.radius
        horizontal: true
        color: Qt.alpha(Theme.night, art.isEmpty ? 0.85 : 0.5)
        endColor: Qt.alpha(Theme.plum, art.isEmpty ? 0.6 : 0)
        borderColor: Qt.alpha(Theme.gold, 0.45)
        borderWidth: 2
        lingers: true
    }
    Ring {
        objectName: "loadingIndicator"
        visible: art.isEmpty
        x: 480
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        value: 0.7
        thickness: 6
        color: Theme.gold
    }
    Heading {
        objectName: "title"
        // Above any veil that a cover lays over its picture.
        z: 2
        x: 38
        anchors { top: parent.top; bottom: rule.top; topMargin: 90; bottomMargin: 16 }
        width: 270
        fontSize: 43
        horizontalAlignment: Qt.AlignLeft
        verticalAlignment: Qt.AlignBottom
        lineSpacing: 0.84
    }
    Plate {
        id: rule
        x: Theme.rightToLeft ? 308 - width : 40
        anchors { bottom: parent.bottom; bottomMargin: 48 }
        width: 170
        height: 4
        radius: 2
        horizontal: true
        color: Theme.rightToLeft ? Qt.alpha(Theme.gold, 0) : Theme.gold
        endColor: Theme.rightToLeft ? Theme.gold : Qt.alpha(Theme.gold, 0)
    }
}
