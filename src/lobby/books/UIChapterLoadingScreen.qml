import QtQuick
import Moonvale

NightSky {
    Picture { objectName: "cover"; anchors.fill: parent; fit: Picture.Cover }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 760
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0) }
            GradientStop { position: 0.45; color: Qt.alpha(Theme.night, 0.82) }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    Heading {
        objectName: "bookName"
        anchors { bottom: spinner.top; bottomMargin: Theme.spacing; horizontalCenter: parent.horizontalCenter }
        width: 650
        fontSize: Theme.titleSize
    }
    Spinner { id: spinner; objectName: "spinner"; anchors { bottom: footer.top; horizontalCenter: parent.horizontalCenter } }
    LoadingFooter { id: footer }
}
