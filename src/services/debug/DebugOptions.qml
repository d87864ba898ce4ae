import QtQuick
import Moonvale

Column {
    width: parent.width
    spacing: 8

    DebugText { objectName: "nameText" }
    Flow { objectName: "options"; width: parent.width; spacing: 12 }
}
