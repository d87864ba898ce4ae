import QtQuick
import Moonvale

Panel {
    anchors.centerIn: parent
    width: 620
    height: column.height + 80
    borderColor: Theme.danger

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 80
        spacing: Theme.spacing

        Heading { objectName: "header" }
        Paragraph { objectName: "description"; color: Theme.mutedText }
    }
}
