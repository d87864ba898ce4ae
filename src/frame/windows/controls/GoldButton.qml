import QtQuick
import Moonvale

// For what costs or gives something; a price sets `icon: "diamond"`.
PrimaryButton {
    textColor: Theme.textOnGold
    plate { color: Theme.gold; endColor: Theme.goldDeep; borderColor: "#80fff6dd"; glowColor: "#59eaa63f" }
}
