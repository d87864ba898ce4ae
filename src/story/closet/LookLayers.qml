import QtQuick
import Moonvale

// The pictures that make up the main character. Their places are given in the art's own units, from the centre, y up.
Item {
    // Canvas units to one unit of the art.
    property real unit: 1
    property real radius: 0

    component Layer: Picture {
        property real placeX: 0
        property real placeY: 0
        property real placeWidth: 0
        property real placeHeight: 0
        property alias plainColor: plain.color

        x: (parent.width - width) / 2 + placeX * parent.unit
        y: (parent.height - height) / 2 - placeY * parent.unit
        width: placeWidth * parent.unit
        height: placeHeight * parent.unit
        radius: parent.radius
        fit: Picture.Stretch

        Rectangle { id: plain; anchors.fill: parent; color: "transparent" }
    }

    Layer { objectName: "hairBack" }
    Layer { objectName: "body" }
    Layer { objectName: "face" }
    Layer { objectName: "outfit" }
    Layer { objectName: "hair" }
}
