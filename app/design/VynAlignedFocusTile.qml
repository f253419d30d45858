import QtQuick
import Vyn

// A focus tile whose Left and Right can jump elsewhere (a channel back to its category, for example).
// Without an action, Left and Right go on to the directional movement. The actions are named for a
// left-to-right layout; in a mirrored one the arrows swap, so they still follow the screen.
VynFocusTile {
    id: root
    property var leftAction: null
    property var rightAction: null
    readonly property bool mirrored: LayoutMirroring.enabled

    function run(action, event) {
        if (!event.isAutoRepeat && action) { action(); event.accepted = true }
        else event.accepted = false
    }
    Keys.onLeftPressed: (event) => root.run(root.mirrored ? root.rightAction : root.leftAction, event)
    Keys.onRightPressed: (event) => root.run(root.mirrored ? root.leftAction : root.rightAction, event)
}
