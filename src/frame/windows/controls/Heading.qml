import QtQuick
import Moonvale

Paragraph {
    fontFamily: Theme.displayFace
    fontSize: Theme.headingSize
    bold: true
    lineSpacing: 0.92
}
