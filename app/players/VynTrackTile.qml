import QtQuick
import Vyn

// One row of a track dialog: optional icon, text, a check when selected and a chevron when focused.
// OK, Enter, keypad Enter or Space (held keys included) or a click run `activated`.
Item {
    id: root
    property string text
    property bool selected: false
    property string icon
    readonly property bool focused: activeFocus
    signal activated()

    implicitHeight: 54
    activeFocusOnTab: true

    VynFocusHalo { anchors.fill: frame; shown: root.focused; radius: frame.radius }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 12
        color: root.focused ? VynColors.accentAt(0.14) : root.selected ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
        border.width: root.focused ? 2 : root.selected ? 1 : 0
        border.color: root.focused ? VynColors.playerAccent : VynColors.accentAt(0.3)
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Row {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 14 }
        spacing: 12
        VynIcon {
            id: leading
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== ""
            name: root.icon
            size: 22
            color: root.focused ? VynColors.playerAccent : Qt.rgba(1, 1, 1, 0.7)
        }
        Text {
            objectName: "track-tile-text"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (leading.visible ? leading.width + parent.spacing : 0)
                   - (check.visible ? check.width + parent.spacing : 0) - (chevron.visible ? chevron.width + parent.spacing : 0)
            text: root.text
            horizontalAlignment: Text.AlignLeft
            color: root.focused ? "white" : VynColors.textBright
            font.pixelSize: 17
            font.bold: root.focused || root.selected
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        VynIcon {
            id: check
            anchors.verticalCenter: parent.verticalCenter
            visible: root.selected
            name: "check-circle"
            size: 22
            color: VynColors.playerAccent
        }
        VynIcon {
            id: chevron
            anchors.verticalCenter: parent.verticalCenter
            visible: root.focused
            name: "chevron"
            mirror: LayoutMirroring.enabled
            size: 20
            color: VynColors.playerAccent
        }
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
