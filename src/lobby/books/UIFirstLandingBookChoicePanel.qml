import QtQuick
import Moonvale

// A new player's choice of a first book. Each genre is named after its book's full id.
Item {
    anchors.fill: parent

    component Genre: ClickWobbleEffect {
        property alias icon: icon.source
        property alias key: label.key

        width: parent.width
        height: 220

        Panel { anchors.fill: parent; borderColor: Qt.alpha(Theme.gold, 0.45) }
        Picture { id: icon; x: 50; anchors.verticalCenter: parent.verticalCenter; width: 120; height: 120 }
        Heading { id: label; x: 200; width: 400; height: parent.height; horizontalAlignment: Qt.AlignLeft }
    }

    NightSky {}
    Column {
        anchors.centerIn: parent
        width: 640
        spacing: 40

        Heading { key: "#first_book_title"; fontSize: Theme.titleSize; color: Theme.gold }
        Divider {}
        Column {
            objectName: "genres"
            width: parent.width
            spacing: 36

            Genre { objectName: "hs1"; icon: "moon"; key: "#first_book_genre_mystery" }
            Genre { objectName: "ll1"; icon: "heart"; key: "#first_book_genre_romance" }
        }
    }
}
