import QtQuick
import Vyn

// Icon square, title, and the faint up/down hint of a remote-control dialog.
Row {
    id: root
    property string icon
    property string title
    spacing: 14

    Rectangle {
        width: 44; height: 44; radius: 12
        color: Qt.rgba(VynColors.playerAccent.r, VynColors.playerAccent.g, VynColors.playerAccent.b, 0.1333)
        border.width: 1
        border.color: Qt.rgba(VynColors.playerAccent.r, VynColors.playerAccent.g, VynColors.playerAccent.b, 0.3333)
        VynIcon { anchors.centerIn: parent; name: root.icon; size: 25; color: VynColors.playerAccent }
    }
    Text {
        objectName: "dialog-title"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - 44 - 2 * 22 - 3 * root.spacing)
        text: root.title
        color: "white"
        font.pixelSize: 22
        font.bold: true
        elide: Text.ElideRight
    }
    VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "up"; size: 22; color: Qt.rgba(1, 1, 1, 0.38) }
    VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "down"; size: 22; color: Qt.rgba(1, 1, 1, 0.38) }
}
