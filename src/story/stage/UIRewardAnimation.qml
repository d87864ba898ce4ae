import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    Item {
        objectName: "canvasGroup"
        anchors.fill: parent

        Shading { opacity: 0.96 }
        Picture { objectName: "diamondGlow"; anchors.centerIn: diamondPlace; width: 680; height: width; source: "rays" }
        Item { id: diamondPlace; x: diamond.x + diamond.width / 2; y: diamond.y + diamond.height / 2 }
        Item {
            y: diamondPlace.y + 190
            width: parent.width
            height: 56
            clip: true

            Heading { objectName: "rewardText"; anchors { fill: parent; leftMargin: 40; rightMargin: 40 } wrap: false; fontSize: 36 }
        }
        Item {
            y: diamondPlace.y + 246
            width: parent.width
            height: 156
            clip: true

            Heading { objectName: "rewardAmount"; anchors.fill: parent; wrap: false; fontSize: 110; color: Theme.gold }
        }
    }
    CurrencyCounter {
        objectName: "counter"
        anchors { right: parent.right; rightMargin: 120 }
        y: 26

        Item {
            anchors { fill: parent; margins: 6; leftMargin: 30; rightMargin: 16 }
            clip: true

            Picture { objectName: "highlight"; width: 90; height: 120; source: "glow"; fit: Picture.Stretch; opacity: 0.8 }
        }
    }
    Picture {
        id: diamond
        objectName: "diamond"
        anchors { centerIn: parent; verticalCenterOffset: -90 }
        width: 178
        height: width
        source: "diamond"
    }
}
