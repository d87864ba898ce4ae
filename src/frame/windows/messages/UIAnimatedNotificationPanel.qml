import QtQuick
import Moonvale

Toast {
    Paragraph { objectName: "notificationMessage"; anchors { fill: parent; margins: Theme.spacing } }
}
