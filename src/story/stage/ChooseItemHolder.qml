import QtQuick
import Moonvale

ClickWobbleEffect {
    width: 320
    height: width

    Panel {
        anchors.fill: parent
        borderColor: price.visible ? Theme.gold : Qt.lighter(Theme.violet, 1.25)
        glowSize: 22
        glowOffset: 6
    }
    Picture { anchors { fill: parent; margins: 8 } source: "glow"; tint: Theme.violet }
    Picture { objectName: "item"; anchors.centerIn: parent }
    CurrencyCounter {
        id: price
        objectName: "price"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
    }
}
