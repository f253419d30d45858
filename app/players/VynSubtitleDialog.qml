import QtQuick
import Vyn

// The subtitle tracks: "off" first (focused, never marked), then one tile per entry.
VynTrackDialog {
    dialogName: "subtitle-dialog"
    icon: "subtitles"
    title: VynLibrary.translate("Sous-titres", "Subtitles")
    emptyText: ""
    tilePrefix: "VYN Subtitle "
    offTile: true
    offText: VynLibrary.translate("Désactivés", "Off")
    offIcon: "subtitles-off"
    tileIcon: "cc"
    startIndex: 0
}
