import QtQuick
import Moonvale

// Anything tappable: it gives way under the finger and springs back.
TapArea {
    // Set by a `SimplePointerUpDownRelay`.
    property bool isPressRelayed: false

    scale: pressed || isPressRelayed ? Theme.buttonPressScale : 1

    Behavior on scale {
        NumberAnimation {
            duration: Theme.buttonScaleDuration * 1000
            easing.type: Easing.OutBack
            easing.overshoot: Theme.buttonEaseValue
        }
    }
}
