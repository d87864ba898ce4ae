import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    ClickWobbleEffect {
        objectName: "piggyBankButton"
        visible: false
        width: 124
        height: 136

        Item {
            objectName: "buttonCanvas"
            anchors.fill: parent

            OfferIcon { source: "piggy-bank-filled" }
            Ring { objectName: "iconProgress"; x: 5; y: 5; width: 114; height: width; thickness: 7; color: Theme.mint }
            TimerPill { objectName: "timerRoot"; y: 102; width: parent.width; height: 34; hasClock: false; fontSize: 21 }
        }
    }
    Panel {
        objectName: "drop"

        property bool besideWallet: false
        property bool inChapter: false

        visible: false
        x: besideWallet ? 20 : (parent.width - width) / 2
        // In a chapter it sits below the toasts that the same purchase often brings, and above the faces.
        y: besideWallet ? 16 : inChapter ? 132 : Theme.topMenuHeight - 6
        width: 400
        height: 104
        radius: height / 2
        borderColor: Qt.alpha(Theme.gold, 0.7)

        Picture { objectName: "diamond"; x: 48; y: 14; width: 40; height: width; source: "diamond" }
        Picture { objectName: "pig"; x: 8; y: -14; width: 120; height: width; source: "piggy-bank" }
        Label { objectName: "rewardText"; x: 140; y: 10; height: 50; color: Theme.gold; fontSize: 36; bold: true }
        Label { objectName: "collectedText"; anchors { right: parent.right; rightMargin: 40 } y: 14; height: 46; fontSize: 24 }
        ProgressBar { objectName: "progressBar"; x: 140; y: 64; width: 220 }
    }
}
