import QtQuick
import Moonvale

Dialog {
    emblem: "sparkle"

    Heading { key: "#update_required_title" }
    Paragraph { objectName: "content" }
    PrimaryButton { objectName: "storeButton" }
}
