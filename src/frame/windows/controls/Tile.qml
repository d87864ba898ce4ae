import QtQuick
import Moonvale

// A row or a card that lies on a panel or on the night sky.
Plate {
    radius: Theme.smallRadius
    color: Theme.raised
    endColor: Qt.alpha(Theme.raised, 0.05)
    borderColor: Qt.alpha(Theme.line, 0.22)
    borderWidth: 2
}
