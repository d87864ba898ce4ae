import QtQuick
import Moonvale

DebugSection { title: "Time offset" }
