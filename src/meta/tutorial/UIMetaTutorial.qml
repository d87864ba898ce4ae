import QtQuick
import Moonvale

// The overlay that the tutorial brings along where the start-up has not made one.
UITutorial {}
