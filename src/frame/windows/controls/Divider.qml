import QtQuick
import Moonvale

Picture {
    width: parent ? parent.width : 0
    height: 20
    source: "ornament"
}
