import QtQuick
import Vyn

// A round section button of the rail: accent ring when focused, grey otherwise; the current section's
// button is filled with the accent and takes neither the focus nor a click.
VynTvAction {
    id: root
    property string icon
    property bool current: false
    width: 30
    height: 30
    radius: 15

    Rectangle {
        anchors.fill: parent
        radius: 15
        color: root.current ? VynColors.accent : root.focused ? VynColors.color(0x33D9A928) : VynColors.color(0xCC080D11)
        border.width: root.focused ? 2 : 1
        border.color: root.focused || root.current ? VynColors.accent : VynColors.railBorder
        Behavior on border.color { ColorAnimation { duration: 120 } }
        VynIcon {
            anchors.centerIn: parent
            name: root.icon
            size: 16
            color: root.current ? VynColors.onAccent : root.focused ? VynColors.accent : VynColors.textSoft
        }
    }
}
