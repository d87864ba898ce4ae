import QtQuick
import Moonvale

Item {
    anchors.fill: parent
    opacity: 0

    // The top centre of the column of icons.
    Item { objectName: "layout"; x: 84; y: Theme.topMenuHeight + 10 }
}
