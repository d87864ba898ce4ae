import QtQuick
import Moonvale

// One side of the conflict window.
Tile {
    property alias title: title.key
    property alias icon: icon.source

    width: 320
    height: column.height + 36

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        Item {
            width: parent.width
            height: 52

            Picture { id: icon; x: title.x + title.lastLine.x - 52; y: 4; width: 44; height: 44 }
            Label {
                id: title
                anchors { fill: parent; leftMargin: 52 }
                horizontalAlignment: Qt.AlignHCenter
                color: Theme.roseLight
                fontSize: 28
                bold: true
            }
        }
        Plate {
            width: parent.width
            height: 167
            radius: 16
            color: Theme.sunken

            Picture { anchors.centerIn: parent; width: 72; height: 72; source: "moon"; opacity: 0.4 }
            Picture { objectName: "bookPreview"; anchors.fill: parent; fit: Picture.Cover; radius: 16 }
        }
        Heading { objectName: "currentBook"; height: 52; fontSize: 28 }
        Caption { objectName: "currentChapter"; height: 44; verticalAlignment: Qt.AlignTop }
        Row {
            spacing: 8

            CurrencyCounter { objectName: "diamonds"; width: 152; height: 56 }
            CurrencyCounter { objectName: "keys"; width: 128; height: 56; icon: "key" }
        }
        Column {
            width: parent.width
            topPadding: 6
            bottomPadding: 12

            Caption { key: "#state_conflict_last_save"; height: 32; fontSize: 22 }
            Paragraph { objectName: "lastSave"; height: 40; fontSize: 26 }
            Item { width: 1; height: 10 }
            Caption { key: "#state_conflict_first_launch"; height: 32; fontSize: 22 }
            Paragraph { objectName: "firstLaunch"; height: 40; fontSize: 26 }
        }
        PrimaryButton { objectName: "choose"; key: "#state_conflict_keep"; height: Theme.tapSize; fontSize: 30 }
    }
}
