import QtQuick
import Moonvale

Item {
    id: panel

    anchors.fill: parent

    Shading { objectName: "tapZone"; opacity: 0.6 }
    Item { id: fadeIn; objectName: "fadeIn"; anchors.centerIn: parent }
    Item { objectName: "fadeOut"; x: fadeIn.x; y: fadeIn.y + 260 }
    Item { id: buttonIn; objectName: "buttonIn"; x: fadeIn.x; y: fadeIn.y + 470 }
    Item { objectName: "buttonOut"; x: fadeIn.x; y: panel.height + 60 }
    Item {
        objectName: "card"
        anchors.centerIn: parent
        width: 560
        height: width

        Panel {
            objectName: "cardFace"
            anchors.fill: parent
            borderColor: Qt.alpha(Theme.gold, 0.8)
            borderWidth: 3

            Plate { anchors { fill: parent; margins: 14 } radius: Theme.radius - 12; borderColor: Theme.line; borderWidth: 2 }
            Picture { anchors { fill: parent; margins: 20 } source: "rays"; opacity: 0.5 }
        }
        Picture { objectName: "item" }
        Heading {
            objectName: "caption"
            y: parent.height + 30
            width: parent.width
            fontSize: Theme.headingSize
            color: Theme.gold
        }
    }
    PrimaryButton { objectName: "continue"; width: 400; key: "#story_continue" }
}
