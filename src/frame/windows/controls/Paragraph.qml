import QtQuick
import Moonvale

// Centred text that wraps at its parent's width.
Label {
    width: parent ? parent.width : 0
    wrap: true
    horizontalAlignment: Qt.AlignHCenter
}
