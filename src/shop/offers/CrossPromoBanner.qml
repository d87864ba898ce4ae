import QtQuick
import Moonvale

ClickWobbleEffect {
    objectName: "crossPromoBanner"
    width: 690

    Picture { anchors.fill: parent; source: "glimmerfen"; fit: Picture.Cover; radius: Theme.smallRadius }
    Plate {
        anchors.fill: parent
        radius: Theme.smallRadius
        horizontal: true
        color: "#d904202a"
        endColor: "#0004202a"
        borderColor: Qt.alpha(Theme.mint, 0.7)
        borderWidth: 3
    }
    Column {
        x: 36
        anchors.verticalCenter: parent.verticalCenter

        Label { key: "#glimmerfen_title"; color: "#eaffc4"; fontFamily: Theme.displayFace; fontSize: 52; bold: true }
        Label { key: "#glimmerfen_banner"; width: 400; fontSize: 25; invertAlignment: false }
    }
}
