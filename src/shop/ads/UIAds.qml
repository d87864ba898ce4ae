import QtQuick
import Moonvale

Dialog {
    Heading { key: "#ads_window_title"; color: Theme.gold }
    OfferHero { height: 240; source: "daily-video" }
    DiamondAmount { objectName: "rewardText" }
    Paragraph { objectName: "notificationText" }
    VideoButton { objectName: "watchVideoButton"; key: "#ads_window_watch" }
}
