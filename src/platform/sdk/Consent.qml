import QtQuick
import Moonvale

// The age gate and privacy agreement of the publisher's local stand-in. It comes up over the splash, and stays above
// the splash's tip where the screen has room, below the emblem's reach of the top where it has not.
Dialog {
    id: consent

    readonly property real room: (height - panel.height) / 2

    emblem: "moon"
    hasCloseButton: false
    panel.anchors.verticalCenterOffset: Math.max(100 - room, Math.min(20, room - 360))

    Heading { key: "#consent_title" }
    Divider {}
    Paragraph { visible: !read.checked; key: "#consent_message"; fontSize: 28 }
    ScrollList {
        visible: read.checked
        width: parent.width
        height: 400

        Paragraph { objectName: "agreement"; horizontalAlignment: Qt.AlignLeft; fontSize: 26 }
    }
    Divider { visible: read.checked }
    TapArea {
        id: read
        objectName: "ReadAgreement"
        visible: !checked
        checkable: true
        width: parent.width
        height: 80

        Paragraph { anchors.centerIn: parent; key: "#consent_read"; fontSize: 27; bold: true; color: Theme.roseLight }
    }
    Caption { key: "#consent_age" }
    PrimaryButton { objectName: "Accept"; key: "#consent_accept" }
    QuietButton { objectName: "Decline"; key: "#consent_decline" }
}
