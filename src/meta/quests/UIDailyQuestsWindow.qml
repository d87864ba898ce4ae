import QtQuick
import Moonvale

Dialog {
    emblem: "quest-scroll"
    panelWidth: 690
    padding: 26

    Heading { key: "#quests_title" }
    Column { objectName: "quests"; width: parent.width; spacing: 20 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 52
        spacing: 12
        LayoutMirroring.enabled: Theme.rightToLeft

        Picture { y: 6; width: 36; height: 36; source: "clock" }
        Label { height: 48; key: "#quests_timer"; color: Theme.mutedText; fontSize: 26 }
        Label { objectName: "timerText"; width: 130; height: 48; color: Theme.gold; bold: true }
    }
}
