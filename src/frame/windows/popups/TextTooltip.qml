import QtQuick
import Moonvale

TooltipFrame {
    Paragraph { fontSize: 26 }
    Paragraph { fontSize: 26 }
    Paragraph { fontSize: 26 }
}
