import QtQuick
import Moonvale

// The book's own picture while its chapter loads. Its faces stand in the middle and below, so the name and the spinner
// keep to the sky above them, and the tip to the foot.
NightSky {
    Picture { objectName: "cover"; anchors.fill: parent; fit: Picture.Cover }
    Rectangle {
        width: parent.width
        height: 460
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.9) }
            GradientStop { position: 0.55; color: Qt.alpha(Theme.night, 0.6) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 420
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0) }
            GradientStop { position: 0.4; color: Qt.alpha(Theme.night, 0.85) }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    Heading {
        id: bookName
        objectName: "bookName"
        anchors { top: parent.top; topMargin: 110; horizontalCenter: parent.horizontalCenter }
        width: 650
        fontSize: Theme.titleSize
    }
    Spinner { objectName: "spinner"; anchors { top: bookName.bottom; topMargin: Theme.spacing; horizontalCenter: parent.horizontalCenter } }
    LoadingFooter {}
}
