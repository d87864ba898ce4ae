import QtQuick
import Moonvale

Dialog {
    emblem: "cloud"
    hasCloseButton: false
    panelWidth: 710
    padding: 26

    Heading { key: "#state_conflict_title" }
    Caption { key: "#state_conflict_description"; fontSize: 26 }
    Row {
        spacing: 18
        // The device comes first in the reading direction.
        LayoutMirroring.enabled: Theme.rightToLeft

        StateColumn { objectName: "local"; title: "#state_conflict_device"; icon: "phone" }
        StateColumn { objectName: "server"; title: "#state_conflict_cloud"; icon: "cloud" }
    }
}
