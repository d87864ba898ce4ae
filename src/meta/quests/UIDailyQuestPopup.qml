import QtQuick
import Moonvale

MetaToast {
    icon: "quest-scroll"
    key: "#quest_popup"
}
