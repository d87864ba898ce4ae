import QtQuick
import Moonvale

// The way back: in the top corner where reading begins, pointing the way a page turns back.
IconButton {
    x: Theme.rightToLeft ? parent.width - width - 16 : 16
    y: 14
    icon: Theme.rightToLeft ? "forward" : "back"
}
