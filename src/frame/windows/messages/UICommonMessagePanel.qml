import QtQuick
import Moonvale

Dialog {
    emblem: "moon"

    Paragraph { objectName: "message"; fontSize: 32 }
    Divider {}
}
