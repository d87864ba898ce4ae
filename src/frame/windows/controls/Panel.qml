import QtQuick
import Moonvale

// The surface of every dialog and toast.
Plate {
    radius: Theme.radius
    color: Theme.panelTop
    endColor: Theme.panelBottom
    borderColor: Theme.line
    borderWidth: 2
    glowColor: Theme.shadow
    glowSize: 44
    glowOffset: 10
}
