import QtQuick
import Vyn

// A list row that shows the focus from across the room. OK runs activated(); the arrows go on to the
// directional movement. The border keeps its width whether focused or not, so nothing moves.
Item {
    id: root
    default property alias content: row.data
    property bool selected: false
    readonly property bool focused: activeFocus
    property alias spacing: row.spacing
    signal activated()

    activeFocusOnTab: true
    implicitHeight: 48
    implicitWidth: row.implicitWidth + 14

    VynFocusHalo { anchors.fill: frame; shown: root.focused; radius: frame.radius }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 5
        color: root.selected ? VynColors.color(0x24D9A928) : VynColors.color(0xFF080D11)
        border.width: 2
        border.color: root.focused ? VynColors.accent : VynColors.color(0xFF202A30)
        Behavior on color { ColorAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }
    }
    Row {
        id: row
        anchors { fill: parent; leftMargin: 7; rightMargin: 7 }
        spacing: 10
    }

    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return // holding OK runs the action once
        if (VynKeys.isActivate(event.key)) {
            event.accepted = true
            root.activated()
        }
    }
    TapHandler { onTapped: { VynFocus.take(root); root.activated() } }
}
