import QtQuick

Item {
    property real topInset: 0

    anchors { fill: parent; topMargin: topInset }
}
