import QtQuick
import Moonvale

// A band with a slope in it. The part of the drawing from `uvShift` on, `uvSlopeWidth` wide, keeps the width `xWidth`
// and starts `xShift` left of the centre; what lies to either side of it stretches.
Item {
    id: band

    property string activeSprite
    property color color: "white"
    property real xShift: 15
    property real xWidth: 15
    property real uvShift: 0.1
    property real uvSlopeWidth: 0.1

    component Slice: Item {
        property real from
        property real to

        height: parent.height
        clip: true

        Picture {
            x: -parent.from * width
            width: parent.width / (parent.to - parent.from)
            height: parent.height
            source: parent.parent.activeSprite
            tint: parent.parent.color
            fit: Picture.Stretch
        }
    }

    Rectangle { visible: band.activeSprite === ""; anchors.fill: parent; color: band.color }
    Slice { id: head; width: band.width / 2 - band.xShift; from: 0; to: band.uvShift }
    Slice { id: slope; x: head.width; width: band.xWidth; from: head.to; to: from + band.uvSlopeWidth }
    Slice { x: slope.x + slope.width; width: band.width - x; from: slope.to; to: 1 }
}
