import QtQuick
import Moonvale

// The other way out: cancel, skip, later.
PrimaryButton {
    height: Theme.tapSize
    fontSize: 28
    textColor: Theme.mutedText
    plate { color: "#14ffffff"; endColor: "#0affffff"; borderColor: Theme.line; glowSize: 0 }
}
