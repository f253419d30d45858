import QtQuick
import Vyn

// The level for a moment after each change of the volume, over whatever plays.
Rectangle {
    id: root
    objectName: "volume-indicator"
    visible: VynVolume.indicatorShown
    z: 1000
    anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 36 }
    width: row.implicitWidth + 36
    height: 52
    radius: height / 2
    color: VynColors.faultPanel
    border.width: 1
    border.color: VynColors.panelBorder
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 14
        VynVolumeSpeaker { anchors.verticalCenter: parent.verticalCenter; size: 26; muted: VynVolume.muted }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            height: 6
            radius: 3
            color: Qt.rgba(1, 1, 1, 0.3)
            Rectangle {
                x: root.LayoutMirroring.enabled ? parent.width - width : 0
                width: parent.width * VynVolume.heard / 100
                height: parent.height
                radius: 3
                color: VynColors.playerAccent
            }
        }
        Text {
            objectName: "volume-indicator-text"
            anchors.verticalCenter: parent.verticalCenter
            text: VynVolume.muted ? qsTranslate("Vyn", "Son coupé") : VynVolume.level + " %"
            color: "white"
            font.pixelSize: 18
            font.bold: true
        }
    }
}
