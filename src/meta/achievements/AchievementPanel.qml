import QtQuick
import Moonvale

// One achievement of the list.
Tile {
    id: row

    // In progress, reward waiting, completed: the index into each list of colours.
    property int look: 0
    readonly property color textPrimary: [Theme.mutedText, Theme.text, Theme.mutedText][look]
    readonly property color textSecondary: [Theme.text, Theme.gold, Theme.mint][look]

    width: parent ? parent.width : 0
    height: 204
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    color: [Theme.raised, Qt.alpha(Theme.goldDeep, 0.24), Qt.alpha(Theme.mint, 0.12)][look]
    endColor: [Qt.alpha(Theme.raised, 0.05), Qt.alpha(Theme.rose, 0.14), Qt.alpha(Theme.mint, 0.03)][look]
    borderColor: [Qt.alpha(Theme.line, 0.22), Qt.alpha(Theme.gold, 0.8), Qt.alpha(Theme.mint, 0.35)][look]

    AchievementMedal { anchors { left: parent.left; leftMargin: 10 } y: 26; width: 136 }
    Label { objectName: "levelText"; anchors { left: parent.left; leftMargin: 10 } y: 160; width: 136; horizontalAlignment: Qt.AlignHCenter; color: row.textSecondary; fontSize: Theme.captionSize; bold: true }
    Label { objectName: "nameText"; anchors { left: parent.left; leftMargin: 158 } y: 14; width: row.width - 178; height: 46; fontFamily: Theme.displayFace; bold: true }
    Label { objectName: "descriptionText"; anchors { left: parent.left; leftMargin: 158 } y: 58; width: row.width - 178; height: 40; color: row.textPrimary; fontSize: Theme.captionSize }
    Label { objectName: "progressText"; anchors { left: parent.left; leftMargin: 158 } y: 114; width: bar.width; height: 36; color: row.textPrimary; fontSize: Theme.captionSize }
    ProgressBar { id: bar; objectName: "progressBar"; anchors { left: parent.left; leftMargin: 158 } y: 156; width: row.width - 378; height: 18 }
    Item {
        anchors { right: parent.right; bottom: parent.bottom; margins: 18 }
        width: 184
        height: 80

        Item {
            objectName: "inProgressUI"
            anchors.fill: parent

            RewardLabel { objectName: "rewardText"; anchors { left: parent.left; verticalCenter: parent.verticalCenter } width: parent.width - 40; horizontalAlignment: Qt.AlignRight }
        }
        GoldButton { objectName: "claim"; height: 80; key: "#achievements_claim"; fontSize: 28 }
        DoneMark { objectName: "completedUI"; anchors.centerIn: parent; width: 64 }
    }
    NewMarker {}
}
