import QtQuick
import Vyn

// A focus tile whose Left and Right can jump elsewhere (a channel back to its category, for example).
// Without an action, Left and Right go on to the directional movement.
VynFocusTile {
    id: root
    property var leftAction: null
    property var rightAction: null

    Keys.onLeftPressed: (event) => {
        if (!event.isAutoRepeat && root.leftAction) { root.leftAction(); event.accepted = true }
        else event.accepted = false
    }
    Keys.onRightPressed: (event) => {
        if (!event.isAutoRepeat && root.rightAction) { root.rightAction(); event.accepted = true }
        else event.accepted = false
    }
}
