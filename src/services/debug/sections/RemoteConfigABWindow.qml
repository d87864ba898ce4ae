import QtQuick
import Moonvale

DebugSection { title: "Remote configuration" }
