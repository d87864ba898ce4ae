import QtQuick
import Moonvale

Dialog {
    Item {
        width: parent.width
        height: 270

        Picture { anchors.centerIn: parent; width: 400; height: 400; source: "rays"; opacity: 0.6 }
        Picture { anchors.centerIn: parent; width: 400; height: 400; source: "glow"; tint: Theme.goldDeep }
        AchievementMedal { anchors.centerIn: parent; width: 270 }
    }
    Column {
        width: parent.width

        Heading { objectName: "nameText" }
        Paragraph { objectName: "levelText"; color: Theme.gold; bold: true }
    }
    Paragraph { objectName: "descriptionText" }
    Divider {}
    ClaimButtons {}
}
