import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    Dialog {
        objectName: "settingsPanel"
        emblem: "settings"
        spacing: 18

        Heading { key: "#settings_title" }
        Divider {}
        SettingsRow {
            objectName: "musicRow"
            icon: "music"
            key: "#settings_music"
            hasArrow: false

            Switch { objectName: "musicToggle"; anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter } }
        }
        SettingsRow {
            objectName: "languageButton"
            icon: "globe"
            key: "#settings_language"

            Label {
                objectName: "languageText"
                anchors { right: parent.right; rightMargin: 70; verticalCenter: parent.verticalCenter }
                bold: true
                color: Theme.gold
            }
        }
        SettingsRow { objectName: "supportCodeButton"; icon: "ticket"; key: "#settings_support_code" }
        SettingsRow { objectName: "reloadButton"; icon: "reload"; key: "#settings_reload" }
        SettingsRow { objectName: "helpButton"; icon: "info"; key: "#settings_help" }
        SettingsRow { objectName: "privacyButton"; icon: "lock"; key: "#settings_privacy" }
        Caption { objectName: "version" }
    }
    Dialog {
        objectName: "languageWindow"
        visible: false
        emblem: "globe"

        Heading { key: "#settings_language" }
        Divider {}
        ScrollList { id: languages; objectName: "languages"; width: parent.width; height: Math.min(languages.content.height, 660); spacing: 6 }
        PrimaryButton { objectName: "confirm"; key: "#language_confirm" }
    }
}
