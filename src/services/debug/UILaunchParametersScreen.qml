import QtQuick
import Moonvale

NightSky {
    Column {
        objectName: "rows"
        anchors.centerIn: parent
        width: 580
        spacing: Theme.spacing

        Heading { text: "Launch parameters" }
        PrimaryButton { objectName: "start"; text: "Start" }
    }
}
