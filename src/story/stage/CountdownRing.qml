import QtQuick
import Moonvale

// A dial whose rim, "progress", runs out.
Plate {
    visible: false
    width: 104
    height: width
    radius: width / 2
    color: Theme.night
    borderColor: Theme.line
    borderWidth: 2
    glowColor: Theme.shadow
    glowSize: 16

    Ring { anchors { fill: parent; margins: 8 } thickness: 10; color: Theme.raised }
    Ring { objectName: "progress"; anchors { fill: parent; margins: 8 } thickness: 10; color: Theme.mint }
    Picture { anchors.centerIn: parent; width: 44; height: 44; source: "hourglass" }
}
