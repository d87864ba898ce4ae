import QtQuick
import Moonvale

// The shelf of books. The top menu and the settings button lie over its head; the button panels stand on its foot.
Item {
    anchors.fill: parent

    NightSky {}
    ScrollList {
        objectName: "verticalScroll"
        anchors.fill: parent
        spacing: 34
        content { leftPadding: Theme.margin; topPadding: Theme.topMenuHeight + 12; bottomPadding: Theme.lobbyDockHeight + 20 }

        Column {
            width: 690
            spacing: 2

            Heading { key: "#lobby_title"; fontSize: 60; color: Theme.gold }
            Caption { id: subtitle; key: "#lobby_subtitle"; fontFamily: Theme.displayFace; italic: true; fontSize: 27 }
            ReplaceFontStyleForChineseLocalization { target: subtitle }
        }
        LobbyBanner { objectName: "lobbyBanner"; height: 170; amount: 80; titleKey: "#lobby_banner_title" }
        CrossPromoBanner { height: 170 }
    }
    Rectangle {
        width: parent.width
        height: Theme.topMenuHeight + 24
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 0.65; color: Qt.alpha(Theme.night, 0.88) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
        }

        Picture { x: Theme.rightToLeft ? parent.width - width - 28 : 28; y: 26; width: 64; height: 64; source: "moon" }
    }
    // The dock owns its strip: the shelf fades out above the buttons, so no title ever shows beneath them.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.lobbyDockHeight + 90
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0) }
            GradientStop { position: 0.3; color: Qt.alpha(Theme.night, 0.9) }
            GradientStop { position: 0.42; color: Theme.night }
            GradientStop { position: 1; color: Theme.night }
        }
    }
}
