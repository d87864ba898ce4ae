import QtQuick
import Moonvale

OptionRow {
    height: 100
    fontSize: 32
}
