import QtQuick
import Moonvale

// Outside production only: steps through the quest types, swaps the row's quest for one, or advances it.
Row {
    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
    spacing: 8

    PrimaryButton { objectName: "debugType"; width: 280; height: 40; fontSize: 20 }
    PrimaryButton { objectName: "debugRefresh"; width: 120; height: 40; fontSize: 20; text: "Set" }
    PrimaryButton { objectName: "debugComplete"; width: 120; height: 40; fontSize: 20; text: "+1" }
}
