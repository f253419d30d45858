import QtQuick
import Vyn

// A round section button of the rail: accent ring when focused, grey otherwise.
VynTvAction {
    id: root
    property string icon
    width: 30
    height: 30
    radius: 15

    Rectangle {
        anchors.fill: parent
        radius: 15
        color: root.focused ? VynColors.color(0x33D9A928) : VynColors.color(0xCC080D11)
        border.width: root.focused ? 2 : 1
        border.color: root.focused ? VynColors.accent : VynColors.railBorder
        Behavior on border.color { ColorAnimation { duration: 120 } }
        VynIcon {
            anchors.centerIn: parent
            name: root.icon
            size: 16
            color: root.focused ? VynColors.accent : VynColors.textSoft
        }
    }
}
