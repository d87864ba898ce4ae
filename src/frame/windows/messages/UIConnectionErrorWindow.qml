import QtQuick
import Moonvale

Dialog {
    emblem: "info"
    hasCloseButton: false

    Heading { key: "#connection_lost_title" }
    Paragraph { objectName: "errorText"; color: Theme.mutedText }
    Divider {}
    PrimaryButton { objectName: "reload"; key: "#connection_reload"; icon: "reload" }
    QuietButton { objectName: "contactSupport"; key: "#connection_contact_support" }
}
