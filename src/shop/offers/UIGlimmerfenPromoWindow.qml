import QtQuick
import Moonvale

Dialog {
    Picture { width: parent.width; height: 380; source: "glimmerfen"; fit: Picture.Cover; radius: Theme.smallRadius }
    Heading { key: "#glimmerfen_title"; fontSize: Theme.titleSize; color: Theme.mint }
    Paragraph { key: "#glimmerfen_promo" }
    PrimaryButton { objectName: "confirmButton"; key: "#glimmerfen_open" }
}
