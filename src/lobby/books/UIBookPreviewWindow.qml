import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    NightSky {}
    CoverArt {
        id: art
        objectName: "art"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topMenuHeight + 20
    }
    Column {
        id: facts
        anchors { top: art.bottom; left: art.left; right: art.right; topMargin: 30 }
        spacing: 2

        Heading { objectName: "progressText"; visible: text !== ""; color: Theme.gold; fontSize: 38 }
        Item {
            objectName: "releaseDayParent"
            width: parent.width
            height: release.height

            Caption { id: release; objectName: "releaseText" }
        }
    }
    Divider { id: divider; anchors { top: facts.bottom; topMargin: 18 } }
    Paragraph {
        objectName: "descriptionText"
        anchors { top: divider.bottom; bottom: actions.top; horizontalCenter: parent.horizontalCenter; margins: 18 }
        width: 630
        fontFamily: Theme.displayFace
        fontSize: 33
        lineSpacing: 1.08
    }
    Row {
        id: actions
        LayoutMirroring.enabled: Theme.rightToLeft
        anchors { bottom: playButtons.top; bottomMargin: 30; horizontalCenter: parent.horizontalCenter }

        Item {
            width: 200
            height: 140

            Item { objectName: "Card Hint"; anchors.centerIn: parent; width: 200; height: 184 }
            PreviewAction { objectName: "emptyCard"; icon: "book-card"; key: "#lobby_card_button"; isEmpty: true }
            PreviewAction { objectName: "nonEmptyCard"; icon: "book-card"; key: "#lobby_card_button"; isLit: true }
        }
        Item {
            width: 200
            height: 140

            PreviewAction { objectName: "emptyGallery"; icon: "book-gallery"; key: "#lobby_gallery_button"; isEmpty: true }
            PreviewAction { objectName: "nonEmptyGallery"; icon: "book-gallery"; key: "#lobby_gallery_button" }
        }
        PreviewAction { objectName: "restartButton"; icon: "reload"; key: "#lobby_restart_button" }
    }
    Item {
        id: playButtons
        objectName: "playButtons"
        anchors { bottom: parent.bottom; bottomMargin: 56; horizontalCenter: parent.horizontalCenter }
        width: 570
        height: 112

        // What the tutorial points at; its hole is about twice as high.
        Item { objectName: "PlayButton"; anchors.centerIn: parent; width: parent.width - 24; height: 64 }
        PrimaryButton { objectName: "playAnewButton"; anchors.fill: parent; key: "#lobby_play"; icon: "play"; fontSize: 38 }
        PrimaryButton { objectName: "continueButton"; anchors.fill: parent; key: "#lobby_continue"; icon: "play"; fontSize: 38 }
        PrimaryButton { objectName: "nextBookButton"; anchors.fill: parent; key: "#lobby_next_book"; icon: "forward"; fontSize: 38 }
        PreviewStatus { objectName: "comingSoonButton"; key: "#lobby_coming_soon" }
        PreviewStatus { objectName: "toBeContinuedButton"; key: "#lobby_to_be_continued" }
        PreviewStatus { objectName: "theEndButton"; key: "#lobby_the_end" }
        Plate {
            objectName: "playAnewKeys"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: 116
            height: 72
            radius: height / 2
            color: Qt.alpha(Theme.night, 0.8)
            borderColor: Theme.gold
            borderWidth: 2

            Picture { x: 16; anchors.verticalCenter: parent.verticalCenter; width: 50; height: 50; source: "key" }
            Label { x: 72; height: parent.height; text: "1"; fontSize: 34; bold: true; color: Theme.gold }
        }
    }
    Dialog {
        objectName: "restartPanel"
        visible: false
        emblem: "reload"
        panel.anchors.verticalCenterOffset: -140

        Heading { key: "#lobby_restart_title" }
        Paragraph { key: "#lobby_restart_description"; color: Theme.mutedText }
        PrimaryButton { objectName: "restartChapter"; key: "#lobby_restart_chapter" }
        Item {
            width: parent.width
            height: 96

            PrimaryButton {
                objectName: "restartBook"
                z: 1
                key: "#lobby_restart_book"
                plate { color: Theme.violet; endColor: Theme.violetDeep }
            }
            Item {
                y: 20
                width: parent.width
                height: Theme.tapSize

                QuietButton {
                    objectName: "button"
                    anchors.centerIn: parent
                    width: 320
                    key: "#lobby_restart_cancel"
                    plate { color: Theme.panelTop; endColor: Theme.panelBottom }
                }
            }
        }
    }
}
