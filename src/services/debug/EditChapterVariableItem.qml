import QtQuick
import Moonvale

Row {
    spacing: 10

    Label { objectName: "variableName"; width: 240; height: Theme.tapSize; fontSize: 24 }
    TextField { objectName: "variableValue"; width: 244; height: Theme.tapSize }
    IconButton { objectName: "delete"; icon: "close"; iconSize: 28 }
}
