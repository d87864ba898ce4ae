import QtQuick
import Moonvale

DebugSection { title: "Piggy bank" }
