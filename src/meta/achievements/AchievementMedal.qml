import QtQuick
import Moonvale

// The emblem of a category, or of an achievement with its own, on the medal of a level: slate, bronze, silver, gold.
Item {
    id: medal

    property string category: "reading"
    property string emblem: category
    property int level: 0

    objectName: "medal"
    height: width

    Picture { anchors.fill: parent; source: "medal-" + medal.level }
    Picture {
        x: parent.width * 0.27
        y: parent.width * 0.21
        width: parent.width * 0.46
        height: width
        source: "achievement-" + medal.emblem
        opacity: medal.level > 0 ? 1 : 0.75
    }
}
