import QtQuick
import Moonvale

// Sets its `target` label upright while the game is in Chinese, which has no italics.
Binding {
    when: Theme.language === "zh"
    property: "italic"
    value: false
}
