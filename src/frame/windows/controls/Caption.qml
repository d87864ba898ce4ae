import QtQuick
import Moonvale

Paragraph {
    color: Theme.mutedText
    fontSize: Theme.captionSize
}
