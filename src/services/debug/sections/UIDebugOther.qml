import QtQuick
import Moonvale

DebugSection { title: "Other" }
