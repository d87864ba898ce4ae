import QtQuick
import Moonvale

// The lower part of a loading screen: the tip, the bar and the percentage.
Column {
    anchors { bottom: parent.bottom; bottomMargin: 70; horizontalCenter: parent.horizontalCenter }
    width: 590
    spacing: 20

    Paragraph { id: tips; objectName: "textTips"; height: 130; verticalAlignment: Qt.AlignBottom; fontSize: 28; italic: true }
    ReplaceFontStyleForChineseLocalization { target: tips }
    Divider {}
    ProgressBar { objectName: "bar"; height: 18 }
    Caption { objectName: "textLoading"; height: 36 }
}
