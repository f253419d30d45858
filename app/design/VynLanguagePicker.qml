pragma ComponentBehavior: Bound
import QtQuick
import Vyn

// The twelve interface languages in two columns; the current one has a golden border and the first
// tile has the focus. OK answers the tile's code.
VynDialogFrame {
    id: root
    width: Math.min(parent ? parent.width - 40 : 620, 620)
    padding: 22
    bodySpacing: 12

    readonly property var languages: [
        { code: "fr", flag: "🇫🇷", name: "Français" }, { code: "en", flag: "🇬🇧", name: "English" },
        { code: "es", flag: "🇪🇸", name: "Español" }, { code: "it", flag: "🇮🇹", name: "Italiano" },
        { code: "de", flag: "🇩🇪", name: "Deutsch" }, { code: "pt", flag: "🇵🇹", name: "Português" },
        { code: "ru", flag: "🇷🇺", name: "Русский" }, { code: "ar", flag: "🇸🇦", name: "العربية" },
        { code: "zh", flag: "🇨🇳", name: "中文" }, { code: "ja", flag: "🇯🇵", name: "日本語" },
        { code: "ko", flag: "🇰🇷", name: "한국어" }, { code: "tr", flag: "🇹🇷", name: "Türkçe" }
    ]

    // A fixed word in every language: the languages below are each written in their own name.
    VynDialogHeader { width: parent.width; icon: "language"; title: "LANGUE" }
    Grid {
        id: grid
        width: parent.width
        columns: 2
        columnSpacing: 10
        rowSpacing: 8
        Repeater {
            id: tiles
            model: root.languages
            delegate: VynFocusTile {
                id: tile
                required property var modelData
                required property int index
                objectName: "language-" + modelData.code
                width: (grid.width - grid.columnSpacing) / 2
                height: 52
                focus: index === 0
                // The current language keeps a golden ring even without the focus.
                Rectangle {
                    parent: tile
                    anchors.fill: parent
                    radius: 5
                    color: "transparent"
                    border.width: 2
                    border.color: VynColors.color(0xFFD9A928)
                    visible: !tile.focused && VynLibrary.languageCode === tile.modelData.code
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.modelData.flag
                    font.family: "Noto Color Emoji"
                    font.pixelSize: 22
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.modelData.name
                    color: tile.focused ? VynColors.accent : VynColors.textBright
                    font.pixelSize: 18
                    font.bold: tile.focused
                }
                onActivated: root.finish(modelData.code)
            }
        }
    }
    VynDialogFooter { width: parent.width }
    onOpened: tiles.itemAt(0).forceActiveFocus()
}
