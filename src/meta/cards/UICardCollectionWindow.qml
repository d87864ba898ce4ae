import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    NightSky {}
    Heading { id: title; y: 28; key: "#cards_gallery_title"; fontSize: Theme.titleSize }
    Divider { id: divider; anchors { top: title.bottom; topMargin: 10 } }
    Caption {
        id: note
        objectName: "emptyNote"
        anchors { top: divider.bottom; topMargin: 14; horizontalCenter: parent.horizontalCenter }
        width: 660
        key: "#cards_gallery_empty"
        fontSize: 27
    }
    ScrollList {
        objectName: "list"
        anchors { top: note.visible ? note.bottom : divider.bottom; topMargin: 26; bottom: parent.bottom }
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        columns: 2
        spacing: Theme.margin
        content.bottomPadding: Theme.margin
    }
    BackButton { objectName: "closeButton" }
}
