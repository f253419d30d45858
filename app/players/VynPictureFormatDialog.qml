import QtQuick
import Vyn

// The picture formats in the order Original, Fill, Stretch; the current one is marked and focused.
VynTrackDialog {
    dialogName: "picture-format-dialog"
    icon: "picture"
    title: qsTranslate("Vyn", "Format de l’image")
    emptyText: ""
    tilePrefix: "VYN Format "
}
