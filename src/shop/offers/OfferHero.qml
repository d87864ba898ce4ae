import QtQuick
import Moonvale

// The large drawing of an offer's window, in front of rays.
Item {
    property alias source: art.source
    property alias art: art

    width: parent ? parent.width : 0
    height: 300

    Picture { anchors.centerIn: parent; width: parent.height * 1.55; height: width; source: "rays"; opacity: 0.6 }
    Picture { id: art; objectName: "art"; anchors.centerIn: parent; width: parent.height * 1.15; height: width }
    Particles { anchors.centerIn: parent; width: parent.height * 1.3; height: parent.height * 0.8; rate: 4; tint: Theme.gold }
}
