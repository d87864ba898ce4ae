import QtQuick

// The origin of one background package's pictures.
Item {
    visible: false
}
