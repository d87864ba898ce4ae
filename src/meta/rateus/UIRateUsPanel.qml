import QtQuick
import Moonvale

// No tap reaches the story beneath, not even between the panel and the thank-you.
TapArea {
    component Star: ClickWobbleEffect {
        width: 104
        height: 112

        Picture { objectName: "icon"; anchors.centerIn: parent; width: 92; height: 92 }
    }
    component Like: Picture {
        height: width
        source: "heart"
    }

    anchors.fill: parent

    Dialog {
        // What the body needs beyond its contents.
        readonly property real frameHeight: 100 + padding

        objectName: "resizablePanel"
        emblem: "heart"

        Column {
            objectName: "contents"
            width: parent.width
            spacing: Theme.spacing

            Heading { objectName: "initialTitle"; key: "#rateus_title" }
            Heading { objectName: "feedbackTitle"; key: "#rateus_feedback_title" }
            Heading { objectName: "reviewTitle"; key: "#rateus_review_title" }
            Row {
                objectName: "stars"
                anchors.horizontalCenter: parent.horizontalCenter

                Star { objectName: "star1" }
                Star { objectName: "star2" }
                Star { objectName: "star3" }
                Star { objectName: "star4" }
                Star { objectName: "star5" }
            }
            Paragraph { objectName: "initialLabel"; key: "#rateus_label"; color: Theme.mutedText }
            TextField {
                objectName: "feedbackPanel"
                placeholderKey: "#rateus_feedback_placeholder"
                horizontalAlignment: TextInput.AlignLeft
                maximumLength: 1000
            }
            PrimaryButton { objectName: "feedbackButton"; key: "#rateus_feedback_button" }
            Paragraph { objectName: "reviewLabel"; key: "#rateus_review_label"; color: Theme.mutedText }
            PrimaryButton { objectName: "reviewButton"; key: "#rateus_review_button" }
        }
    }
    Item {
        objectName: "thankYouWindow"
        anchors.fill: parent
        visible: false

        NightSky {}
        Item {
            anchors.centerIn: parent
            width: 640
            height: 640

            Picture { objectName: "envelopeLight"; x: -30; y: -70; width: 700; height: 700; source: "glow"; tint: Theme.goldDeep }
            Item {
                objectName: "likes"
                anchors.fill: parent

                Like { x: 50; y: 120; width: 64 }
                Like { x: 150; y: 20; width: 48 }
                Like { x: 284; y: -10; width: 76 }
                Like { x: 440; y: 40; width: 44 }
                Like { x: 530; y: 130; width: 60 }
            }
            Picture { objectName: "envelope"; x: 130; y: 90; width: 380; height: 380; source: "envelope" }
            Heading { objectName: "thankYouLabel"; y: 480; key: "#rateus_thanks"; fontSize: 64; color: Theme.gold }
        }
    }
}
