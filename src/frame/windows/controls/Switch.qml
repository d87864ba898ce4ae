import QtQuick
import Moonvale

// An on/off switch; game code holds it as a `Toggle`.
TapArea {
    id: control

    checkable: true
    width: 112
    height: Theme.tapSize

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 58
        radius: height / 2
        color: control.checked ? Theme.rose : Theme.sunken
        endColor: control.checked ? Theme.roseDeep : Theme.sunken
        borderColor: Theme.line
        borderWidth: 2

        Plate {
            objectName: "circle"
            x: control.checked ? parent.width - width - 6 : 6
            y: 6
            width: parent.height - 12
            height: width
            radius: width / 2
            color: control.checked ? Theme.text : Theme.mutedText

            Behavior on x { NumberAnimation { duration: Theme.swichDuration * 1000; easing.type: Easing.OutQuad } }
        }
    }
}
