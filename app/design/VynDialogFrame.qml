import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Vyn

// Base of the remote-control dialogs: modal, centred, its own focus scope; Back, Escape or a click
// outside dismiss it. `answer` carries the result back to the step that opened it.
Popup {
    id: root
    property var answer: null
    property var result: null
    default property alias body: column.data
    property alias bodySpacing: column.spacing

    function finish(value) { root.result = value; root.close() }

    // Popups are drawn on the window's overlay, outside the scaled pages: the dialog takes their scale
    // from its parent (the window's content); the popup places the scaled frame from its top left.
    scale: parent ? parent.scale : 1
    transformOrigin: Item.TopLeft
    modal: true
    focus: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    padding: 26
    width: Math.min(parent ? parent.width - 80 : 560, 560)
    onClosed: if (root.answer) root.answer.answer(root.result)

    T.Overlay.modal: Rectangle { color: VynColors.modalShade }
    background: Rectangle {
        radius: 16
        color: VynColors.color(0xFF0C1014) // opaque: text beneath must not show through
        border.width: 1
        border.color: VynColors.color(0xFF2A3238)
    }
    contentItem: FocusScope {
        id: scope
        objectName: "dialog-scope"
        readonly property bool vynFocusRoot: true
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        focus: true
        LayoutMirroring.enabled: VynLibrary.isRtl
        LayoutMirroring.childrenInherit: true
        Column {
            id: column
            width: parent.width
            spacing: 18
        }
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Back) { event.accepted = true; root.close(); return }
            if (VynFocus.move(event.key, scope) || VynFocus.listKey(event.key, event.text, event.modifiers, scope))
                event.accepted = true
        }
    }
}
