import QtQuick
import Moonvale

Particles {
    visible: false
}
