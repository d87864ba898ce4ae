import QtQuick
import Moonvale

Item {
    anchors.fill: parent
    opacity: 0

    // The top centre of the column of icons, on the side where reading starts.
    Item { objectName: "layout"; x: Theme.rightToLeft ? parent.width - 84 : 84; y: Theme.topMenuHeight + 10 }
}
