import QtQuick
import Vyn

// A round button of the player's controls: OK or Enter while focused (held keys included) or a click
// run `activated` (Space is the player's play/pause, taken before it reaches a button); the focused
// button gets an accent ring and glow.
Item {
    id: root
    property string icon
    property real diameter: 50
    property bool filled: false
    readonly property bool focused: activeFocus
    signal activated()

    implicitWidth: diameter
    implicitHeight: diameter
    activeFocusOnTab: true

    VynFocusHalo { anchors.fill: circle; shown: root.focused; radius: root.diameter / 2 }
    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        color: root.filled ? VynColors.playerAccent : (root.focused ? Qt.rgba(1, 1, 1, 0.22) : Qt.rgba(0, 0, 0, 0.45))
        border.width: root.focused ? 3 : 1
        border.color: root.focused ? (root.filled ? "white" : VynColors.playerAccent) : Qt.rgba(1, 1, 1, 0.25)
        Behavior on border.color { ColorAnimation { duration: 120 } }
    }
    VynIcon {
        anchors.centerIn: parent
        name: root.icon
        mirror: root.icon === "back" && LayoutMirroring.enabled // an arrow that means a direction on screen
        size: root.diameter * 0.5
        color: root.filled ? VynColors.onPlayerFill : "white"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: { VynFocus.take(root); root.activated() }
    }
    Keys.onPressed: (event) => {
        if (VynKeys.isActivate(event.key)) {
            event.accepted = true
            root.activated()
        }
    }
}
