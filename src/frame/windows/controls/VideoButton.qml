import QtQuick
import Moonvale

PrimaryButton {
    icon: "video"
    plate { color: Theme.violet; endColor: Theme.violetDeep }
}
