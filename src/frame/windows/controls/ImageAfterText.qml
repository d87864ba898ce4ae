import QtQuick
import Moonvale

// An icon that stays just behind the last character of the label it is a child of.
Picture {
    property RichText label: parent as RichText
    property point offset: Qt.point(8, 0)

    x: label.rightToLeft ? label.lastLine.left - offset.x - width : label.lastLine.right + offset.x
    y: label.lastLine.y + (label.lastLine.height - height) / 2 + offset.y
    width: label.fontSize * 1.2
    height: width
}
