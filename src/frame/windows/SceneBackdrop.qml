import QtQuick
import Moonvale

// What the borders of a screen wider or taller than the canvas show: the night sky, dimmed, as if the shelf went on.
Rectangle {
    anchors.fill: parent
    color: Theme.night

    Picture { anchors.fill: parent; source: "night-sky"; fit: Picture.Cover; blur: 16; tint: Qt.rgba(0.55, 0.53, 0.65, 1) }
}
