import QtQuick
import Moonvale

MetaToast {
    icon: "trophy"
    key: "#achievements_popup"
}
