import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    NightSky {}
    Picture { anchors.bottom: parent.bottom; width: parent.width; height: 620; source: "splash-vale"; fit: Picture.Stretch }
    Column {
        objectName: "logo"
        anchors { centerIn: parent; verticalCenterOffset: -240 }
        width: 690

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 440; height: 440; source: "splash-logo" }
        Heading { text: "Moonvale"; fontSize: 104; color: Theme.gold; letterSpacing: 2 }
    }
    LoadingFooter {}
}
