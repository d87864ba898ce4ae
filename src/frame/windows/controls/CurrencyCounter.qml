import QtQuick
import Moonvale

// A balance: a drawing and an amount on a dark pill, with a plus where tapping leads to more.
Item {
    id: counter

    property alias icon: icon.source
    property alias text: amount.text
    property bool hasPlus: false

    width: hasPlus ? 200 : 170
    height: 64

    Plate {
        anchors { fill: parent; topMargin: 4; bottomMargin: 4; leftMargin: 14 }
        radius: height / 2
        color: Qt.alpha(Theme.night, 0.78)
        borderColor: Theme.line
        borderWidth: 2
    }
    Picture { id: icon; objectName: "icon"; width: parent.height; height: width; source: "diamond" }
    Label {
        id: amount
        objectName: "amount"
        anchors { fill: parent; leftMargin: icon.width; rightMargin: counter.hasPlus ? 50 : 16 }
        horizontalAlignment: Qt.AlignHCenter
        bold: true
    }
    Picture {
        visible: counter.hasPlus
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        source: "plus"
    }
}
