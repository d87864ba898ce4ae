import QtQuick
import Moonvale

Dialog {
    component Pack: ClickWobbleEffect {
        property alias amount: card.amount
        property int packsSoldTotal
        readonly property string bundleId: card.bundleId

        width: 280
        height: 500

        Item { width: parent.width; height: 424; PackCard { id: card; sale: true } }
        Caption { objectName: "packsSoldText"; anchors.bottom: parent.bottom; lineSpacing: 0.9 }
        Particles { objectName: "burst"; x: 140; y: 140; playing: false; source: "diamond"; speed: 380; gravity: 500; lifetime: 0.9; particleSize: 40 }
    }

    panelWidth: 680
    emblem: "diamond"

    Heading { key: "#sale_title"; fontSize: Theme.titleSize; color: Theme.gold }
    Paragraph { key: "#sale_message" }
    TimerPill { anchors.horizontalCenter: parent.horizontalCenter; width: 240 }
    Row {
        topPadding: 24
        spacing: 32

        Pack { objectName: "smallPack"; amount: 60; packsSoldTotal: 4800 }
        Pack { objectName: "largePack"; amount: 180; packsSoldTotal: 2100 }
    }
}
