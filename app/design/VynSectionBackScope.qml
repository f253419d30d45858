import QtQuick
import QtQuick.Controls.Basic
import Vyn

// Root of a section page: Back runs back() once, and only while the page is the settled top page.
// A dialog over the page takes its own Back first. The arrows the page leaves alone move the focus;
// the focused list takes Page Up/Down, Home/End and typed letters; other typing goes to `typingField`
// when the page has one (a search field that takes typing from anywhere on the page).
FocusScope {
    id: root
    signal back()
    property bool handled: false
    property Item typingField: null
    readonly property bool vynFocusRoot: true

    function isBackKey(key) { return key === Qt.Key_Escape || key === Qt.Key_Back }

    Keys.onPressed: (event) => {
        if (isBackKey(event.key)) {
            event.accepted = true
            if (event.isAutoRepeat || root.handled || !root.StackView.view)
                return
            if (root.StackView.view.currentItem !== root || root.StackView.view.busy
                    || root.StackView.status !== StackView.Active)
                return
            root.handled = true
            root.back()
            return
        }
        // Page Up / Page Down, Home / End and letters move in the focused list; they start nothing.
        if (VynFocus.move(event.key, root) || VynFocus.listKey(event.key, event.text, event.modifiers, root)
                || VynFocus.typeInto(root.typingField, event.key, event.text, event.modifiers))
            event.accepted = true
    }
}
