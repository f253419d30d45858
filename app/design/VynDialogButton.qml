import QtQuick
import Vyn

// A labelled dialog button inside a focus frame.
VynTvAction {
    id: root
    property string label
    property string icon
    implicitWidth: Math.max(120, row.implicitWidth + 36)
    implicitHeight: 42

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.focused ? VynColors.color(0x24D9A928) : VynColors.color(0xFF141A1F)
        border.width: 1
        border.color: VynColors.color(0xFF2A3238)
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            VynIcon { visible: root.icon !== ""; name: root.icon; size: 18; anchors.verticalCenter: parent.verticalCenter
                      color: root.focused ? root.frameColor : VynColors.textBright }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                color: root.focused ? root.frameColor : VynColors.textBright
                font.pixelSize: 15
                font.bold: true
                font.letterSpacing: VynLibrary.isRtl ? 0 : 0.8
            }
        }
    }
}
