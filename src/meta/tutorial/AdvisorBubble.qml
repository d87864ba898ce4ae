import QtQuick
import Moonvale

// What the advisor says. It grows with its text, about its middle.
Item {
    id: bubble

    // Narrow, with the advisor to its right; otherwise wide, with her behind it.
    property bool beside: false
    readonly property color paper: "#fff8ee"

    x: beside ? 20 : Theme.margin
    anchors.verticalCenter: parent.verticalCenter
    width: beside ? 470 : 690
    height: Math.max(beside ? 150 : 200, message.height + 92)

    Plate {
        anchors.fill: parent
        radius: Theme.radius
        color: bubble.paper
        glowColor: Theme.shadow
        glowSize: 36
        glowOffset: 8
    }
    Plate {
        x: (bubble.beside ? parent.width - 4 : 500) - width / 2
        y: (bubble.beside ? parent.height / 2 - 20 : 4) - height / 2
        width: 40
        height: 40
        radius: 6
        rotation: 45
        color: bubble.paper
    }
    Plate {
        x: Theme.rightToLeft ? parent.width - width - 30 : 30
        y: -height / 2
        width: name.implicitWidth + 48
        height: 48
        radius: height / 2
        color: Theme.rose
        endColor: Theme.roseDeep

        Label { id: name; anchors.centerIn: parent; key: "#onboarding_advisor"; fontFamily: Theme.displayFace; fontSize: 26; bold: true }
    }
    Paragraph {
        id: message
        objectName: "message"
        anchors.centerIn: parent
        width: parent.width - 56
        color: Theme.indigo
        fontSize: bubble.beside ? 29 : 33
    }
    Picture {
        objectName: "next"
        LayoutMirroring.enabled: Theme.rightToLeft
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 22; bottomMargin: 14 }
        width: 30
        height: 30
        source: Theme.rightToLeft ? "back" : "forward"
        tint: Theme.roseDeep
    }
}
