import QtQuick
import Moonvale

Dialog {
    emblem: "heart"
    hasCloseButton: false

    Heading { key: "#support_sent_title" }
    Paragraph { key: "#support_sent_description"; color: Theme.mutedText }
    PrimaryButton { objectName: "ok"; key: "#button_ok" }
}
