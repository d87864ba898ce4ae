import QtQuick
import Moonvale

Dialog {
    Item {
        width: parent.width
        height: 230

        Picture { anchors.centerIn: parent; width: 340; height: 340; source: "rays"; opacity: 0.6 }
        Picture { anchors.centerIn: parent; width: 340; height: 340; source: "glow"; tint: Theme.violet }
        Picture { anchors.centerIn: parent; width: 170; height: 170; source: "diamond" }
    }
    Column {
        width: parent.width

        Paragraph { key: "#quest_popup"; color: Theme.gold; bold: true }
        Heading { objectName: "questName" }
    }
    Divider {}
    ClaimButtons {}
}
