import QtQuick
import Vyn

// The yes/no question: "Annuler" has the focus; only the confirm button answers true.
VynDialogFrame {
    id: root
    property string title
    property string text
    property string icon: "info"
    property string cancelText: "Annuler"
    property string confirmText: "Confirmer"
    property bool danger: false
    result: false

    function tr(french) {
        const english = { "Annuler": "Cancel", "Confirmer": "Confirm" }[french]
        return english ? VynLibrary.translate(french, english) : VynLibrary.label(french)
    }

    VynDialogHeader { width: parent.width; icon: root.icon; title: VynLibrary.settingsRevision, VynLibrary.label(root.title) }
    Text {
        objectName: "dialog-text"
        visible: root.text !== ""
        width: parent.width
        wrapMode: Text.WordWrap
        text: VynLibrary.settingsRevision, VynLibrary.label(root.text)
        color: VynColors.textSoft
        font.pixelSize: 17
    }
    Row {
        anchors.right: parent.right
        spacing: 12
        VynDialogButton {
            id: cancel
            objectName: root.cancelText
            label: VynLibrary.settingsRevision, root.tr(root.cancelText)
            focus: true
            action: () => root.finish(false)
        }
        VynDialogButton {
            objectName: root.confirmText
            label: VynLibrary.settingsRevision, root.tr(root.confirmText)
            danger: root.danger
            action: () => root.finish(true)
        }
    }
    VynDialogFooter { width: parent.width }
    onOpened: cancel.forceActiveFocus()
}
