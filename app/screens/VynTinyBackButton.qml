import QtQuick
import Vyn

// The square back-arrow button of the playlist page's header.
Item {
    id: root
    property var action: null
    readonly property bool focused: activeFocus
    width: 36
    height: 36
    activeFocusOnTab: true

    function trigger() { if (root.action) root.action() }

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: VynColors.color(0xFF080C0F)
        border.width: root.focused ? (VynLibrary.highFocus ? 3 : 1.6) : 0.8
        border.color: root.focused ? VynColors.accent : VynColors.color(0xFF2A3238)
        Behavior on border.width { NumberAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }
        VynIcon {
            anchors.centerIn: parent
            name: "back"
            size: 18
            color: root.focused ? VynColors.accent : VynColors.textBright
        }
    }
    Keys.onPressed: (event) => {
        if (!event.isAutoRepeat && VynKeys.isActivate(event.key)) {
            event.accepted = true
            root.trigger()
        }
    }
    TapHandler { onTapped: { VynFocus.take(root); root.trigger() } }
}
