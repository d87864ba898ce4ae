import QtQuick
import Moonvale

// One quest of the list.
Item {
    id: row

    width: parent ? parent.width : 0
    height: 196
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Tile {
        objectName: "backgroundActive"
        anchors.fill: parent
        color: rewardButton.visible ? Qt.alpha(Theme.goldDeep, 0.24) : Theme.raised
        borderColor: rewardButton.visible ? Qt.alpha(Theme.gold, 0.8) : Qt.alpha(Theme.line, 0.22)
    }
    Tile { objectName: "backgroundInactive"; anchors.fill: parent; color: Theme.sunken; endColor: Theme.sunken }
    Plate {
        id: icon

        objectName: "iconInProgress"
        anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter }
        width: 100
        height: width
        radius: width / 2
        color: Theme.plum
        endColor: Theme.indigo
        borderColor: Theme.line
        borderWidth: 2

        Picture { anchors.centerIn: parent; width: 58; height: 58; source: "hourglass" }
    }
    DoneMark { objectName: "iconDone"; anchors.fill: icon }
    Label { objectName: "questName"; anchors { left: parent.left; leftMargin: 144 } y: 14; width: row.width - 164; height: 46; fontFamily: Theme.displayFace; bold: true }
    Label { objectName: "questDescription"; anchors { left: parent.left; leftMargin: 144 } y: 58; width: row.width - 164; height: 38; color: Theme.mutedText; fontSize: Theme.captionSize }
    RewardLabel { objectName: "rewardAmountText"; anchors { left: parent.left; leftMargin: 144 } y: 123; width: row.width - 400 }
    Label { objectName: "rewardClaimed"; anchors { left: parent.left; leftMargin: 144 } y: 123; width: row.width - 164; height: 34; key: "#quest_claimed"; color: Theme.mint; fontSize: Theme.captionSize; bold: true }
    Item {
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        width: 196
        height: 80

        GoldButton { id: rewardButton; objectName: "rewardButton"; height: 80; key: "#quest_claim"; fontSize: 28 }
        VideoButton { objectName: "refreshButton"; height: 80; key: "#quest_refresh"; fontSize: 26 }
    }
    NewMarker {}
}
