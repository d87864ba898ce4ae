import QtQuick
import Moonvale

// The age gate and privacy agreement of the publisher's local stand-in.
Dialog {
    emblem: "moon"
    hasCloseButton: false

    Heading { key: "#consent_title" }
    Divider {}
    Paragraph { key: "#consent_message"; fontSize: 28 }
    Caption { key: "#consent_age" }
    PrimaryButton { objectName: "Accept"; key: "#consent_accept" }
    QuietButton { objectName: "Decline"; key: "#consent_decline" }
}
