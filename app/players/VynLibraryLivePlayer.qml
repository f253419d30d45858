import QtQuick
import QtQuick.Controls.Basic
import Vyn

// A channel opened from a favourite, the history, a search result or the launcher: its own live
// session in the full-screen live player. The spinner or the session's error text shows until a
// source plays; channel up and down keep the channel.
VynFullscreenPlayer {
    id: root
    objectName: "library-live-player"
    property var media: ({})
    readonly property alias libraryPlayer: owner

    VynLibraryLivePlayerState {
        id: owner
        media: root.media
    }
    session: owner.session
    zapper: owner.zapper
    title: owner.title

    Component.onCompleted: owner.start()
    StackView.onRemoved: owner.end()
    Component.onDestruction: owner.end()
}
