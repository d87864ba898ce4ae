import QtQuick
import Moonvale

DebugSection { title: "Common" }
