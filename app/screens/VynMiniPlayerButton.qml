import QtQuick
import Vyn

// A small round button over the preview picture.
VynTvAction {
    id: root
    property string icon
    radius: 17
    implicitWidth: 34
    implicitHeight: 34
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.focused ? VynColors.color(0xE6D9A928) : VynColors.roundButtonIdle
        border.width: 1
        border.color: VynColors.buttonBorder
        VynIcon { anchors.centerIn: parent; name: root.icon; size: 16; color: root.focused ? VynColors.onAccent : "white" }
    }
}
