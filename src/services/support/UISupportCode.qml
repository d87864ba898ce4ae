import QtQuick
import Moonvale

Dialog {
    emblem: "ticket"

    Heading { key: "#support_code_title" }
    Paragraph { key: "#support_code_description"; color: Theme.mutedText }
    TextField { objectName: "inputField"; placeholderKey: "#support_code_placeholder"; maximumLength: 64 }
    GoldButton { objectName: "confirm"; key: "#support_code_confirm" }
}
