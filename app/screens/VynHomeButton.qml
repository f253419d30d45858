import QtQuick
import Vyn

// An action button of the home row: icon and label, 38 px high.
VynTvAction {
    id: root
    property string label
    property string icon
    radius: 8
    height: 38
    width: row.implicitWidth + 32

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.focused ? (root.danger ? Qt.rgba(1, 0.62, 0.59, 0.14) : VynColors.color(0x2ED9A928))
                            : VynColors.color(0xCC0A0E12)
        border.width: 1
        border.color: VynColors.color(0xFF2A3238)
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            VynIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                size: 17
                color: root.focused ? root.frameColor : VynColors.textSoft
            }
            Text {
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                color: root.focused ? root.frameColor : VynColors.textBright
                font.pixelSize: 14
                font.bold: true
                font.letterSpacing: VynLibrary.isRtl ? 0 : 1
            }
        }
    }
}
