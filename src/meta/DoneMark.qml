import QtQuick
import Moonvale

// The tick of something that has been achieved.
Plate {
    height: width
    radius: width / 2
    color: "#2fae8a"
    endColor: "#187a66"
    borderColor: Theme.mint
    borderWidth: 2

    Picture { anchors.centerIn: parent; width: parent.width * 0.56; height: width; source: "check" }
}
