import QtQuick
import QtQuick.Controls.Basic
import Vyn

// Root of a section page: Back runs back() once, and only while the page is the settled top page.
// A dialog over the page takes its own Back first. The arrows the page leaves alone move the focus.
FocusScope {
    id: root
    signal back()
    property bool handled: false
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
        // Page Up / Page Down scroll the focused list by a page; they start nothing.
        if (VynFocus.move(event.key, root) || VynFocus.movePage(event.key, root))
            event.accepted = true
    }
}
