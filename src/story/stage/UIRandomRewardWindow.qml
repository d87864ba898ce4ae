import QtQuick

Item {
    anchors.fill: parent

    Item { objectName: "intermediatePosition"; x: parent.width / 2; y: parent.height / 2 - 40 }
    Item { objectName: "endPosition"; x: parent.width - 90; y: 50 }
}
