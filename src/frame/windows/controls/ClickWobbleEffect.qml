import QtQuick
import Moonvale

// Anything tappable: it gives way under the finger and springs back.
TapArea {
    // Set by a `SimplePointerUpDownRelay`.
    property bool isPressRelayed: false

    scale: pressed || isPressRelayed ? 0.96 : 1

    Behavior on scale {
        NumberAnimation { duration: 200; easing.type: Easing.OutBack; easing.overshoot: 2 }
    }
}
