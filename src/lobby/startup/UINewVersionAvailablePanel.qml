import QtQuick
import Moonvale

Dialog {
    emblem: "sparkle"
    hasCloseButton: false

    Heading { key: "#new_version_available_title" }
    PrimaryButton { objectName: "storeButton"; key: "#to_google_play" }
}
