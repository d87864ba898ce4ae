import QtQuick
import Moonvale

Dialog {
    emblem: "moon"
    hasCloseButton: false

    Paragraph { objectName: "messageText"; fontSize: 32 }
    Caption { objectName: "infoText"; visible: text !== ""; fontSize: 20 }
    Divider {}
    PrimaryButton { objectName: "positiveButton" }
    QuietButton { objectName: "negativeButton"; key: "#message_cancel" }
}
