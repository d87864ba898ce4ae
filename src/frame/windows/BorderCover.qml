import QtQuick
import Moonvale

// The borders of a screen wider or taller than the canvas, in one colour. The canvas is 750 units wide and at most
// 1760 high, and stands in the middle.
Item {
    id: cover

    property color color: Theme.night
    readonly property real side: Math.max(0, (width - 750) / 2)
    readonly property real cap: Math.max(0, (height - Math.min(height, 1760)) / 2)

    anchors.fill: parent

    Rectangle { width: cover.side; height: cover.height; color: cover.color }
    Rectangle { x: cover.width - cover.side; width: cover.side; height: cover.height; color: cover.color }
    Rectangle { x: cover.side; width: cover.width - 2 * cover.side; height: cover.cap; color: cover.color }
    Rectangle { x: cover.side; y: cover.height - cover.cap; width: cover.width - 2 * cover.side; height: cover.cap; color: cover.color }
}
