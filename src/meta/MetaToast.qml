import QtQuick
import Moonvale

// Announces an achievement or a quest by its name.
Toast {
    property alias icon: icon.source
    property alias key: caption.key

    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    Picture { anchors { left: parent.left; leftMargin: -4; verticalCenter: parent.verticalCenter } width: 176; height: 176; source: "glow"; tint: Theme.goldDeep; opacity: 0.6 }
    Picture { id: icon; anchors { left: parent.left; leftMargin: 36; verticalCenter: parent.verticalCenter } width: 96; height: 96 }
    Label { id: caption; anchors { left: parent.left; leftMargin: 160 } y: 26; width: 470; height: 36; color: Theme.gold; fontSize: Theme.captionSize; bold: true }
    Label { objectName: "nameText"; anchors { left: parent.left; leftMargin: 160 } y: 62; width: 470; height: 60; fontFamily: Theme.displayFace; fontSize: 38; bold: true }
}
