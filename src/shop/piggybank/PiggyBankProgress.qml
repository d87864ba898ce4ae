import QtQuick
import Moonvale

// The bank's contents with its checkpoints, and the days it has left.
Column {
    component Marker: Picture {
        property real share: 0

        visible: false
        x: parent.width * share - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: width
        source: "piggy-checkpoint"
    }

    width: parent ? parent.width : 0
    spacing: 16

    Item {
        objectName: "progressBar"
        width: parent.width
        height: 100

        Label { objectName: "value"; anchors.right: parent.right; anchors.rightMargin: 44; height: 52; bold: true; ImageAfterText { source: "diamond" } }
        TimerPill { width: 270; height: 46; fontSize: 24 }
        ProgressBar { id: bar; objectName: "fill"; y: 66; height: 28 }
        Item {
            objectName: "checkpointRoot"
            anchors.fill: bar

            Marker {}
            Marker {}
            Marker {}
            Marker {}
            Marker {}
            Marker {}
        }
    }
}
