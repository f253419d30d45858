import QtQuick
import Vyn

// The notice of a catalog page when no playlist is loaded.
Column {
    id: root
    property string title
    property string subtitle: QT_TRANSLATE_NOOP("Vyn", "Aucune playlist chargée")
    spacing: 12

    VynLabel {
        objectName: "empty-title"
        anchors.horizontalCenter: parent.horizontalCenter
        french: root.title
        color: "white"
        font.pixelSize: 30
        font.weight: Font.Black
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "info"; size: 16; color: VynColors.textMuted }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Vyn", root.subtitle)
            color: VynColors.textMuted
            font.pixelSize: 14
        }
    }
}
