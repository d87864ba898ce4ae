import QtQuick
import Moonvale

DebugSection { title: "Event tickets" }
