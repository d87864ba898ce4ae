import QtQuick
import Moonvale

TooltipFrame {
    component Count: Label {
        property alias caption: caption.key

        width: parent.width
        height: 52
        horizontalAlignment: Qt.AlignRight
        color: Theme.gold
        bold: true

        Picture { id: icon; width: parent.height; height: width; source: "ticket" }
        Label { id: caption; anchors { fill: parent; leftMargin: icon.width + 14; rightMargin: 64 } fontSize: 26 }
    }

    Count { objectName: "outfitTickets"; caption: "#tickets_outfit" }
    Count { objectName: "hairstyleTickets"; caption: "#tickets_hairstyle" }
    Count { objectName: "choiceTickets"; caption: "#tickets_choice" }
}
