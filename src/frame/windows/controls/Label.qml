import QtQuick
import Moonvale

// One line in the reading face. Given a width, it shrinks to fit.
RichText {
    color: Theme.text
    fontFamily: Theme.readingFace
    arabicFont: Theme.arabicReadingFace
    fontSize: Theme.bodySize
    minimumFontSize: Theme.smallestSize
    verticalAlignment: Qt.AlignVCenter
}
