import QtQuick
import Moonvale

// Needs a `LoadingSpinner` to turn.
Item {
    component Bar: Item {
        x: 33
        width: 6
        height: 36
        transformOrigin: Item.Bottom

        Plate { width: 6; height: 18; radius: 3; color: Theme.gold }
    }

    width: 72
    height: 72

    Item {
        objectName: "bars"

        Bar { rotation: 0 }
        Bar { rotation: 36 }
        Bar { rotation: 72 }
        Bar { rotation: 108 }
        Bar { rotation: 144 }
        Bar { rotation: 180 }
        Bar { rotation: 216 }
        Bar { rotation: 252 }
        Bar { rotation: 288 }
        Bar { rotation: 324 }
    }
}
