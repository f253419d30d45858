import QtQuick
import Qt5Compat.GraphicalEffects
import Vyn

// The glow behind a focused control: the accent at 0.18, blur 8, no offset.
RectangularGlow {
    property bool shown: false
    property real radius: 5
    glowRadius: VynColors.haloBlur
    spread: 0
    cornerRadius: radius + glowRadius
    color: VynColors.haloColor
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 120 } }
}
