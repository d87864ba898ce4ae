pragma Singleton
import QtQuick

// The look of the whole game: a bookshelf at night. Gold is for what costs or gives diamonds.
QtObject {
    // The game keeps these two up to date.
    property string language: "en"
    property bool rightToLeft: false

    // The game sets these from its settings as it starts; times are seconds. Until then nothing moves.
    property real buttonPressScale: 1
    property real buttonScaleDuration: 0
    property real buttonEaseValue: 0
    property real swichDuration: 0

    readonly property color night: "#0d0922"
    readonly property color indigo: "#1b1442"
    readonly property color plum: "#43195c"
    readonly property color panelTop: "#36225f"
    readonly property color panelBottom: "#1e1542"
    // A row or a card on a panel, and a well sunk into one.
    readonly property color raised: "#1fffffff"
    readonly property color sunken: "#99090518"
    readonly property color line: "#59b79cf0"
    readonly property color shadow: "#b3040210"
    readonly property color shading: "#07041a"

    readonly property color rose: "#d13a8b"
    readonly property color roseDeep: "#9c2373"
    readonly property color roseLight: "#ffa9d4"
    readonly property color violet: "#6f4bd0"
    readonly property color violetDeep: "#4a2fa0"
    readonly property color gold: "#ffdc94"
    readonly property color goldDeep: "#eaa63f"
    readonly property color mint: "#7be6c0"
    readonly property color danger: "#ff8794"

    readonly property color text: "#f8f2ff"
    readonly property color mutedText: "#c9bbe9"
    readonly property color textOnGold: "#3a1c06"

    readonly property string displayFace: "Noto Serif"
    readonly property string readingFace: "Noto Sans"
    readonly property string arabicDisplayFace: "Noto Naskh Arabic"
    readonly property string arabicReadingFace: "Noto Sans Arabic"
    readonly property int titleSize: 56
    readonly property int headingSize: 42
    readonly property int bodySize: 30
    readonly property int captionSize: 24
    readonly property int smallestSize: 18

    readonly property int radius: 36
    readonly property int smallRadius: 22
    readonly property int margin: 30
    readonly property int spacing: 24
    readonly property int tapSize: 88
    readonly property int topMenuHeight: 116
    // The strip along the lobby's foot where its button panels stand.
    readonly property int lobbyDockHeight: 150
}
