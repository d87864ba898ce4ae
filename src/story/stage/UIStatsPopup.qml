import QtQuick
import Moonvale

Item {
    anchors.fill: parent

    Item { id: single; objectName: "singlePopupPosition"; x: parent.width / 2; y: 164 }
    Item { objectName: "twoPopupsFirstPosition"; x: single.x - 140; y: single.y }
    Item { objectName: "twoPopupsSecondPosition"; x: single.x + 140; y: single.y }
    RingNotice { objectName: "second"; width: 268; height: 88; fontSize: 28 }
    RingNotice { objectName: "first"; width: 268; height: 88; fontSize: 28 }
}
