import QtQuick
import Moonvale

Caption { horizontalAlignment: Qt.AlignLeft; fontSize: 22 }
