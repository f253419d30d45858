import QtQuick

// Space plays or pauses a page's player whatever has the focus there, as on every desktop player.
// A shortcut sees the key before the focused item, which would take Space as OK; a text field still
// types its space (it claims the key first), and an open dialog keeps Space as OK on its own buttons
// (the window's shortcuts wait while a modal popup is up). `enabled` says when the page's player is
// the one on screen.
Shortcut {
    sequences: ["Space"]
    context: Qt.WindowShortcut
    autoRepeat: false
}
