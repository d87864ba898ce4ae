import QtQuick
import Moonvale

// A dressing room: the character before a tall mirror, and the options on a shelf beneath her.
Item {
    id: closet

    // Faces and haircuts are chosen from nearer by.
    property bool isCloseUp: false

    component OptionList: ScrollList {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        width: Math.min(contentWidth, parent.width)
        height: 204
        horizontal: true
        spacing: 16
        content.padding: 22
    }
    component TabBand: LookWindowBottomBgImage {
        anchors.fill: parent
        activeSprite: "closet-tab"
        xShift: 35
        xWidth: 70
        uvShift: 0.4
        uvSlopeWidth: 0.2
    }
    component Plaque: Plate {
        anchors.fill: parent
        radius: height / 2
        borderColor: Theme.gold
        borderWidth: 3
        glowColor: Theme.shadow
        glowSize: 20
        glowOffset: 4
    }
    component TabButton: TapArea {
        id: tab

        property alias key: name.key
        property bool isCurrent

        width: parent.width / 2
        height: parent.height

        Heading {
            id: name
            anchors { fill: parent; margins: 10; leftMargin: 44; rightMargin: 44 }
            fontSize: 32
            color: tab.isCurrent ? Theme.gold : Theme.mutedText
        }
    }

    anchors.fill: parent
    opacity: 0

    NightSky {}
    Item {
        id: room

        readonly property real figureUnit: Math.min(1.12, (floor - 130) / 1040)
        readonly property real floor: height - (tabs.visible ? 84 : 70)
        readonly property real figureTop: floor - 1040 * figureUnit

        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: shelf.top }
        clip: true

        Plate {
            id: mirror
            anchors.horizontalCenter: parent.horizontalCenter
            y: room.figureTop - 44
            width: 560
            height: room.height - y + radius
            radius: width / 2
            color: "#d9b8e8"
            endColor: "#3d2478"
            borderColor: Theme.goldDeep
            borderWidth: 12
            glowColor: Qt.alpha(Theme.roseLight, 0.4)
            glowSize: 90

            Picture { x: 12; y: 12; width: 536; height: 800; source: "closet-mirror" }
            Plate { anchors { fill: parent; margins: 3 } radius: width / 2; borderColor: Theme.gold; borderWidth: 4 }
            Plate {
                anchors { fill: parent; margins: -16 }
                radius: width / 2
                borderColor: Qt.alpha(Theme.gold, 0.55)
                borderWidth: 2
            }
        }
        Picture {
            visible: !closet.isCloseUp
            anchors.horizontalCenter: parent.horizontalCenter
            y: room.floor - 76
            width: 750
            height: 200
            source: "closet-podium"
        }
        Picture { width: 190; height: parent.height; source: "closet-curtain"; fit: Picture.Stretch }
        Picture {
            x: parent.width
            width: 190
            height: parent.height
            source: "closet-curtain"
            fit: Picture.Stretch
            transform: Scale { xScale: -1 }
        }
        Particles {
            objectName: "particlesPremium"
            anchors { fill: mirror; margins: 60; bottomMargin: mirror.radius }
            playing: false
            tint: Theme.gold
            rate: 20
            particleSize: 54
            speed: 24
        }
        Item { objectName: "fullbodyLeftPosition"; x: -400 }
        Item { objectName: "fullbodyCenterPosition"; x: parent.width / 2 }
        Item { objectName: "fullbodyRightPosition"; x: parent.width + 400 }
        LookLayers {
            objectName: "fullbody"
            anchors.horizontalCenter: parent.horizontalCenter
            y: room.figureTop + (closet.isCloseUp ? 20 : 0)
            width: 440 * unit
            height: 1040 * unit
            unit: closet.isCloseUp ? 1.45 : room.figureUnit
        }
        Particles {
            objectName: "particles"
            anchors.centerIn: parent
            width: 200
            height: 460
            playing: false
            burst: 46
            rate: 30
            lifetime: 0.9
            particleSize: 66
            speed: 380
            spin: 120
        }
    }
    Rectangle {
        id: shelf
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 372
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelTop }
            GradientStop { position: 1; color: Theme.indigo }
        }

        Rectangle { visible: !tabs.visible; width: parent.width; height: 3; color: Theme.goldDeep }
    }
    Item {
        objectName: "input"
        anchors.fill: shelf

        Item {
            objectName: "programTab"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            width: 460
            height: 76

            Plaque { objectName: "programLookPanelBg"; color: Theme.plum; endColor: Theme.indigo }
            Plaque { objectName: "programHairPanelBg"; color: Theme.violetDeep; endColor: Theme.indigo }
            Heading { objectName: "title"; anchors { fill: parent; margins: 6; leftMargin: 30; rightMargin: 30 } fontSize: 34 }
        }
        Item {
            id: tabs
            objectName: "tabs"
            y: -56
            width: parent.width
            height: 84

            Rectangle { y: 8; width: parent.width; height: parent.height - y; color: Theme.night }
            TabBand { id: outfitBand; objectName: "outfitTabPanel" }
            TabBand { id: haircutBand; objectName: "haircutTabPanel"; transform: Scale { xScale: -1; origin.x: tabs.width / 2 } }
            TabButton { objectName: "outfitTab"; key: "#closet_tab_outfits"; isCurrent: outfitBand.visible }
            TabButton { objectName: "haircutTab"; x: width; key: "#closet_tab_hair"; isCurrent: haircutBand.visible }
        }
        OptionList { objectName: "options" }
        OptionList { objectName: "styles" }
        Item {
            id: action
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
            width: 480
            height: 96

            PrimaryButton { objectName: "confirm"; key: "#closet_confirm"; plate.radius: 30 }
            ChoiceButton { objectName: "buy"; isPaid: true }
            ChoiceButton { objectName: "paid"; isAlreadyPaid: true }
            QuietButton { objectName: "blocked"; key: "#closet_worn"; icon: "check"; height: parent.height; plate.radius: 30 }
            Heading { objectName: "prompt"; height: parent.height; key: "#closet_choose_style"; fontSize: 34; color: Theme.mutedText }
        }
        IconButton { objectName: "backToStyles"; x: 26; anchors.verticalCenter: action.verticalCenter; icon: "back" }
        // The balances stand in the mirror's upper corner, clear of the character and below the story's menu.
        ClickWobbleEffect {
            objectName: "diamonds"
            anchors { right: parent.right; rightMargin: 20 }
            y: Theme.topMenuHeight + 14 - shelf.y
            width: 200
            height: Theme.tapSize

            CurrencyCounter { anchors.centerIn: parent; hasPlus: true }
        }
        ClickWobbleEffect {
            objectName: "tickets"
            anchors { right: parent.right; rightMargin: 20 }
            y: Theme.topMenuHeight + 14 - shelf.y
            width: 170
            height: Theme.tapSize

            CurrencyCounter { anchors.centerIn: parent; icon: "ticket" }
        }
    }
    TicketsTooltip { objectName: "ticketsTooltip" }
}
