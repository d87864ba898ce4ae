import QtQuick
import Moonvale

// "Reward: 5", with a diamond behind it.
Label {
    height: 34
    color: Theme.gold
    fontSize: Theme.captionSize
    bold: true

    ImageAfterText { source: "diamond" }
}
