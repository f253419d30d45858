import QtQuick
import Vyn

// The subtitle tracks: "off" first (focused, never marked), then one tile per entry.
VynTrackDialog {
    dialogName: "subtitle-dialog"
    icon: "subtitles"
    title: qsTranslate("Vyn", "Sous-titres")
    emptyText: ""
    tilePrefix: "VYN Subtitle "
    offTile: true
    offText: qsTranslate("Vyn", "Désactivés")
    offIcon: "subtitles-off"
    tileIcon: "cc"
    startIndex: 0
}
