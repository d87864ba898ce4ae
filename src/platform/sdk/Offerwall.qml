import QtQuick
import Moonvale

// The wall of the offerwall's local stand-in.
NightSky {
    id: wall

    property bool done: false

    Column {
        anchors.centerIn: parent
        width: 660
        spacing: 36

        Heading { key: "#offerwall_placeholder_title" }
        Caption { key: "#offerwall_placeholder_message"; fontSize: 28 }
        Tile {
            width: parent.width
            height: 170

            Picture { x: 26; anchors.verticalCenter: parent.verticalCenter; width: 90; height: width; source: "moon" }
            Label { x: 136; width: 300; height: parent.height; wrap: true; key: "#offerwall_placeholder_task" }
            GoldButton { objectName: "task"; visible: !wall.done; x: 454; anchors.verticalCenter: parent.verticalCenter; width: 180; icon: "diamond" }
            Picture { visible: wall.done; x: 510; anchors.verticalCenter: parent.verticalCenter; width: 68; height: width; source: "check" }
        }
        PrimaryButton { objectName: "close"; key: "#offerwall_placeholder_close" }
    }
}
