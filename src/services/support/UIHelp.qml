import QtQuick
import Moonvale

Dialog {
    emblem: "info"

    Heading { key: "#help_title" }
    Paragraph { key: "#help_description"; color: Theme.mutedText }
    PrimaryButton { objectName: "contactSupport"; key: "#connection_contact_support"; icon: "mail" }
    QuietButton { objectName: "ccpaButton"; fontSize: 22 }
    Caption { objectName: "deviceId" }
}
