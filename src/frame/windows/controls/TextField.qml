import QtQuick
import Moonvale

// One line for the player to type; game code holds it as an `InputField`. What was typed stays when the keyboard closes.
// The editor joins and orders right-to-left letters itself, which keeps the caret where the next letter will stand.
Plate {
    property alias placeholderKey: placeholder.key
    property alias maximumLength: input.maximumLength
    property alias horizontalAlignment: input.horizontalAlignment
    property alias text: input.text

    width: parent ? parent.width : 0
    height: 96
    radius: Theme.smallRadius
    color: Theme.sunken
    borderColor: input.activeFocus ? Theme.roseLight : Theme.line
    borderWidth: 2

    Label {
        id: placeholder
        visible: input.text === ""
        anchors.fill: input
        horizontalAlignment: input.horizontalAlignment
        color: Qt.alpha(Theme.mutedText, 0.75)
    }
    TextInput {
        id: input
        objectName: "input"
        anchors { fill: parent; leftMargin: 26; rightMargin: 26 }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        LayoutMirroring.enabled: Theme.rightToLeft
        clip: true
        color: Theme.text
        selectionColor: Theme.rose
        font { family: Theme.readingFace; pixelSize: 34 }
    }
}
