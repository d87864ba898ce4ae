import QtQuick
import Moonvale

// A column, or a row, that scrolls; game code holds it as a `ScrollView` and adds to its "content".
// A list inside another passes drags along the other axis on to the outer one.
Flickable {
    id: list

    default property alias contents: grid.data
    property bool horizontal: false
    property alias columns: grid.columns
    property alias spacing: grid.spacing
    property alias content: grid
    // A row reads in the language's direction: right to left, its first item stands at the right.
    readonly property bool startsAtRight: horizontal && Theme.rightToLeft

    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    contentWidth: horizontal ? grid.width : width
    contentHeight: horizontal ? height : grid.height

    Grid {
        id: grid
        objectName: "content"
        // A row's columns outnumber its items, and the grid counts one spacing more for the first empty column: a
        // row that fits the screen would otherwise scroll by that much.
        width: list.horizontal ? Math.max(leftPadding + rightPadding, implicitWidth - spacing) : list.width
        columns: list.horizontal ? 10000 : 1
        layoutDirection: list.startsAtRight ? Qt.RightToLeft : Qt.LeftToRight
        spacing: Theme.spacing
    }
}
