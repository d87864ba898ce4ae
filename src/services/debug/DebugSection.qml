import QtQuick
import Moonvale

// One section of the debug window; each has a template of its own, named after it, that gives its title.
Column {
    property string title
    property bool initiallyOpen: true

    width: parent.width

    TapArea {
        id: toggle
        objectName: "showToggle"
        checkable: true
        width: parent.width
        height: 80

        Picture { width: 26; height: parent.height; source: "forward"; rotation: toggle.checked ? 90 : 0 }
        Label { anchors { fill: parent; leftMargin: 44 } text: title; bold: true; color: Theme.gold }
    }
    Flow { objectName: "content"; visible: toggle.checked; width: parent.width; spacing: 12 }
}
