import QtQuick
import Moonvale

Paragraph {
    fontFamily: Theme.displayFace
    arabicFont: Theme.arabicDisplayFace
    fontSize: Theme.headingSize
    bold: true
    lineSpacing: 0.92
}
