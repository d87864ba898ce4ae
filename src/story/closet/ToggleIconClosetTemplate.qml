import QtQuick
import Moonvale

// One option of the closet, worn by the character. The game says which one is `checked`.
TapArea {
    id: icon

    property bool isForSale: false
    readonly property color accent: isForSale ? Theme.gold : Theme.roseLight

    width: 160
    height: width

    Plate {
        anchors.fill: parent
        radius: 28
        color: icon.checked ? "#fbe3f0" : "#9c86cf"
        endColor: icon.checked ? "#d99ad0" : "#5b419c"
        glowColor: icon.checked ? Qt.alpha(icon.accent, 0.7) : Qt.alpha(Theme.shadow, 0.4)
        glowSize: 18
    }
    LookLayers { anchors.fill: parent; unit: width / 200; radius: 28; clip: true }
    Plate {
        anchors { fill: parent; margins: -1 }
        radius: 29
        borderColor: icon.checked ? icon.accent : Qt.alpha(icon.accent, 0.45)
        borderWidth: icon.checked ? 6 : 2
    }
    Plate {
        objectName: "forSale"
        visible: icon.isForSale
        anchors { right: parent.right; top: parent.top; margins: -8 }
        width: 52
        height: width
        radius: width / 2
        color: Theme.indigo
        borderColor: Theme.gold
        borderWidth: 2

        Picture { anchors.centerIn: parent; width: 34; height: 34; source: "diamond" }
    }
}
