import QtQuick
import Moonvale

Picture {
    objectName: "rewardIcon"
    width: 120
    height: width
    source: "diamond"
}
