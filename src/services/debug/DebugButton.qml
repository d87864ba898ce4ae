import QtQuick
import Moonvale

// Game code holds it as a `Button` or, once it is `checkable`, as a `Toggle`.
QuietButton {
    width: 288
    height: 80
    fontSize: 22
    textColor: Theme.text
    plate { radius: 16; color: checked ? Theme.rose : Theme.raised; endColor: checked ? Theme.roseDeep : Theme.sunken }
}
