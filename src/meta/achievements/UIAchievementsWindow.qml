import QtQuick
import Moonvale

Dialog {
    id: dialog

    emblem: "trophy"
    panelWidth: 690
    padding: 26
    spacing: 12

    Heading { key: "#achievements_title" }
    ScrollList {
        objectName: "achievementsScroll"
        width: parent.width
        height: dialog.height - 540
        spacing: 20
        content.topPadding: 10
    }
}
