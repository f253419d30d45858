import QtQuick
import Vyn

// The notice of a catalog page when no playlist is loaded.
Column {
    id: root
    property string title
    property string subtitle: "Aucune playlist chargée"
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
            text: VynLibrary.settingsRevision, root.subtitle === "Aucune playlist chargée"
                  ? VynLibrary.translate(root.subtitle, "No playlist loaded") : VynLibrary.label(root.subtitle)
            color: VynColors.textMuted
            font.pixelSize: 14
        }
    }
}
