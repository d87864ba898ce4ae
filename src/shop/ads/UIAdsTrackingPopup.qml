import QtQuick
import Moonvale

Dialog {
    emblem: "heart"
    hasCloseButton: false

    Heading { key: "#ads_tracking_title" }
    Divider {}
    Paragraph { key: "#ads_tracking_message"; fontSize: 28 }
    PrimaryButton { objectName: "confirmButton"; key: "#ads_tracking_confirm" }
}
