import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    Rectangle { anchors { fill: parent; topMargin: -200 } color: Qt.alpha(Theme.shading, 0.55) }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: positions.y - 610
        width: 520
        height: 120

        Heading { objectName: "caption"; anchors { fill: parent; margins: 14; leftMargin: 28; rightMargin: 28 } fontSize: 34 }
    }
    // One layout for each number of pictures.
    Item {
        id: positions
        objectName: "positions"
        anchors { centerIn: parent; verticalCenterOffset: 90 }

        Item { Item { y: -140 } }
        Item { Item { x: -172; y: -140 } Item { x: 172; y: -140 } }
        Item { Item { x: -172; y: -230 } Item { x: 172; y: -230 } Item { y: 114 } }
        Item { Item { x: -172; y: -230 } Item { x: 172; y: -230 } Item { x: -172; y: 114 } Item { x: 172; y: 114 } }
        Item {
            Item { x: -172; y: -310 } Item { x: 172; y: -310 }
            Item { x: -172; y: 30 } Item { x: 172; y: 30 }
            Item { y: 370 }
        }
        Item {
            Item { x: -172; y: -310 } Item { x: 172; y: -310 }
            Item { x: -172; y: 30 } Item { x: 172; y: 30 }
            Item { x: -172; y: 370 } Item { x: 172; y: 370 }
        }
    }
    Item { objectName: "holders"; anchors.fill: parent }
}
