import QtQuick
import Vyn

// The yes/no question: "Annuler" has the focus; only the confirm button answers true.
VynDialogFrame {
    id: root
    property string title
    property string text
    property string icon: "info"
    property string cancelText: QT_TRANSLATE_NOOP("Vyn", "Annuler")
    property string confirmText: QT_TRANSLATE_NOOP("Vyn", "Confirmer")
    property bool danger: false
    result: false

    VynDialogHeader { width: parent.width; icon: root.icon; title: qsTranslate("Vyn", root.title) }
    Text {
        objectName: "dialog-text"
        visible: root.text !== ""
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTranslate("Vyn", root.text)
        color: VynColors.textSoft
        font.pixelSize: 17
    }
    Row {
        anchors.right: parent.right
        spacing: 12
        VynDialogButton {
            id: cancel
            objectName: root.cancelText
            label: qsTranslate("Vyn", root.cancelText)
            focus: true
            action: () => root.finish(false)
        }
        VynDialogButton {
            objectName: root.confirmText
            label: qsTranslate("Vyn", root.confirmText)
            danger: root.danger
            action: () => root.finish(true)
        }
    }
    VynDialogFooter { width: parent.width }
    onOpened: cancel.forceActiveFocus()
}
