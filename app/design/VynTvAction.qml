import QtQuick
import Vyn

// A focus frame around button-like content. Without an action it cannot take the focus.
Item {
    id: root
    default property alias content: holder.data
    property var action: null
    property bool autofocus: false
    property real radius: 7
    // Reddish frame instead of the accent (the quit buttons).
    property bool danger: false
    readonly property bool focused: activeFocus
    readonly property color frameColor: danger ? VynColors.danger : VynColors.accent

    enabled: action !== null
    activeFocusOnTab: enabled
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    Component.onCompleted: if (autofocus && enabled) forceActiveFocus()

    // A hidden frame keeps no say: OK on it must not act.
    function trigger() { if (root.action && root.visible) root.action() }

    VynFocusHalo { anchors.fill: parent; shown: root.focused; radius: root.radius
                   color: root.danger ? Qt.rgba(1, 0.62, 0.59, 0.18) : VynColors.haloColor }
    Item { id: holder; anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 2
        border.color: root.focused ? root.frameColor : "transparent"
        Behavior on border.color { ColorAnimation { duration: 120 } }
    }

    Keys.onPressed: (event) => {
        if (event.isAutoRepeat)
            return
        if (VynKeys.isActivate(event.key)) {
            event.accepted = true
            root.trigger()
        }
    }
    TapHandler { onTapped: { VynFocus.take(root); root.trigger() } }
}
