import QtQuick

// A still part of the screen, shown from a texture of it in its place.
ShaderEffectSource {
    hideSource: true
    smooth: false
}
