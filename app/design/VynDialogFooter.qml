import QtQuick
import Vyn

// The key hint under a remote-control dialog. The spaces inside the hint are part of the text.
Item {
    implicitHeight: 34
    Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: VynColors.dialogRule }
    Text {
        objectName: "dialog-footer"
        anchors.centerIn: parent
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: qsTranslate("Vyn", "↑ ↓  Naviguer     OK  Sélectionner     Retour  Fermer")
        color: Qt.rgba(1, 1, 1, 0.38)
        font.pixelSize: 12
        font.letterSpacing: VynLibrary.isRtl ? 0 : 0.3
    }
}
