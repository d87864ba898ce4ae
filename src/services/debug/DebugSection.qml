import QtQuick
import Moonvale

Column {
    width: parent.width

    TapArea {
        id: toggle
        objectName: "showToggle"
        checkable: true
        width: parent.width
        height: 80

        Picture { width: 26; height: parent.height; source: "forward"; rotation: toggle.checked ? 90 : 0 }
        Label { anchors { fill: parent; leftMargin: 44 } bold: true; color: Theme.gold }
    }
    Flow { objectName: "content"; visible: toggle.checked; width: parent.width; spacing: 12 }
}
