pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vyn

// The settings: the section list on the left, the lines of the chosen section on the right. The
// state object reads every value from the library and runs the actions; OK on a line forwards to it.
VynSectionBackScope {
    id: root
    objectName: "settings-page"
    readonly property alias pageState: settings

    VynSettingsPageState {
        id: settings
        onMessage: (text) => VynDialogs.message(root, text)
        onPlaylistRequested: VynSections.pushSection("playlist")
        onHomeRequested: VynSections.backToHome(root)
        // A new section starts at its first line and first language.
        onSectionChanged: {
            lineList.currentIndex = 0
            lineList.positionViewAtBeginning()
            languageGrid.currentIndex = 0
            if (settings.section === 1)
                Qt.callLater(root.focusTheme)
        }
    }

    onBack: VynSections.backToHome(root)

    function focusInside() {
        for (let f = root.Window.activeFocusItem; f; f = f.parent)
            if (f === root)
                return true
        return false
    }
    function focusSections() {
        sectionList.currentIndex = settings.section
        sectionList.forceActiveFocus()
    }
    function focusTheme() {
        const tile = themes.itemAt(0)
        if (tile && tile.visible)
            tile.forceActiveFocus()
    }
    Component.onCompleted: Qt.callLater(focusSections)
    // Back from the playlist page: the values may have changed; the focus returns to its line.
    StackView.onActivated: {
        settings.rebuild()
        if (!focusInside())
            focusSections()
    }

    VynLandscapeScaffold {
        anchors.fill: parent
        VynSharedRail {
            id: rail
            anchors { left: parent.left; top: parent.top; leftMargin: 14 }
            current: "settings"
        }
        VynSharedHeader {
            id: header
            anchors { left: rail.right; right: parent.right; top: parent.top; leftMargin: 18; rightMargin: 24; topMargin: 8 }
            title: QT_TRANSLATE_NOOP("Vyn", "PARAMÈTRES")
        }
        Rectangle {
            id: divider
            anchors { left: header.left; right: header.right; top: header.bottom; topMargin: 8 }
            height: 1
            color: VynColors.hairline
        }

        Row {
            id: columns
            anchors { left: header.left; right: header.right; top: divider.bottom; bottom: parent.bottom
                      topMargin: 14; bottomMargin: 12 }
            spacing: 18
            readonly property real unit: (width - spacing) / 4

            ListView {
                id: sectionList
                objectName: "settings-sections"
                ScrollBar.vertical: VynScrollBar {}
                width: columns.unit
                height: parent.height
                spacing: 8
                clip: true
                activeFocusOnTab: true
                interactive: false
                keyNavigationEnabled: true
                highlightMoveDuration: 0
                model: settings.sections
                delegate: VynFocusTile {
                    id: sectionTile
                    required property int index
                    required property var modelData
                    objectName: "settings-section-" + index
                    width: ListView.view.width
                    height: 48
                    selected: index === settings.section
                    onActivated: settings.section = index
                    VynIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: sectionTile.modelData.icon
                        size: 20
                        color: sectionTile.selected || sectionTile.focused ? VynColors.accent : VynColors.textSoft
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: sectionTile.width - 50
                        elide: Text.ElideRight
                        text: qsTranslate("Vyn", sectionTile.modelData.french)
                        color: sectionTile.selected || sectionTile.focused ? "white" : VynColors.textSoft
                        font.pixelSize: 16
                        font.bold: sectionTile.selected
                    }
                }
            }

            Column {
                id: panel
                width: columns.unit * 3
                height: parent.height
                spacing: 12
                readonly property var current: settings.sections[settings.section]

                Row {
                    spacing: 12
                    height: 34
                    VynIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: panel.current.icon
                        size: 26
                        color: VynColors.accent
                    }
                    Text {
                        objectName: "settings-section-title"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("Vyn", panel.current.french).toUpperCase()
                        color: "white"
                        font.pixelSize: 22
                        font.weight: Font.Black
                        font.letterSpacing: VynLibrary.isRtl ? 0 : 1.2
                    }
                }
                // A thin bar while a maintenance action runs.
                Item {
                    width: parent.width
                    height: 3
                    ProgressBar {
                        objectName: "settings-busy"
                        anchors.fill: parent
                        visible: settings.busy
                        indeterminate: true
                        background: Rectangle { color: VynColors.trackLine; radius: 1.5 }
                    }
                }

                // Appearance: the theme tiles.
                Row {
                    id: themeRow
                    visible: settings.section === 1
                    spacing: 10
                    Repeater {
                        id: themes
                        model: [{ name: "eclipse", title: QT_TRANSLATE_NOOP("Vyn", "CLASSIQUE VYN"), description: QT_TRANSLATE_NOOP("Vyn", "Noir et or · intégré") }]
                        delegate: VynFocusTile {
                            id: themeTile
                            required property var modelData
                            objectName: "settings-theme-" + modelData.name
                            width: 250
                            height: 92
                            selected: settings.theme === modelData.name
                            onActivated: settings.chooseTheme(modelData.name)
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 6
                                height: 64
                                radius: 3
                                color: VynColors.themeAccent(themeTile.modelData.name)
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: themeTile.width - 60
                                spacing: 4
                                Text {
                                    text: qsTranslate("Vyn", themeTile.modelData.title)
                                    color: "white"
                                    font.pixelSize: 17
                                    font.weight: Font.Black
                                }
                                Text {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    text: qsTranslate("Vyn", themeTile.modelData.description)
                                    color: VynColors.textHint
                                    font.pixelSize: 13
                                }
                            }
                            VynIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: themeTile.selected
                                name: "check"
                                size: 20
                                color: VynColors.accent
                            }
                        }
                    }
                }

                // Language: the twelve interface languages, three per row.
                Text {
                    visible: settings.section === 2
                    text: qsTranslate("Vyn", "Langue de l’interface")
                    color: VynColors.textSoft
                    font.pixelSize: 16
                    font.bold: true
                }
                GridView {
                    id: languageGrid
                    objectName: "settings-languages"
                    ScrollBar.vertical: VynScrollBar {}
                    visible: settings.section === 2
                    width: parent.width
                    height: Math.ceil(count / 3) * cellHeight
                    cellWidth: width / 3
                    cellHeight: 62
                    interactive: false
                    keyNavigationEnabled: true
                    activeFocusOnTab: true
                    highlightMoveDuration: 0
                    model: settings.languages
                    // Left and Right stop at a row's ends, where the grid would run on to the row above or
                    // below, against the arrow on screen: from the first column the page's directional
                    // movement goes on (to the section list), from the last the focus stays.
                    Keys.onPressed: (event) => {
                        if (event.key !== Qt.Key_Left && event.key !== Qt.Key_Right)
                            return
                        const towardsStart = (event.key === Qt.Key_Left) === (effectiveLayoutDirection === Qt.LeftToRight)
                        const column = currentIndex % 3
                        if (towardsStart && column === 0) {
                            VynFocus.move(event.key, root)
                            event.accepted = true
                        } else if (!towardsStart && (column === 2 || currentIndex === count - 1)) {
                            event.accepted = true
                        }
                    }
                    delegate: FocusScope {
                        id: languageCell
                        required property int index
                        required property var modelData
                        width: languageGrid.cellWidth
                        height: languageGrid.cellHeight
                        VynFocusTile {
                            id: languageTile
                            objectName: "settings-language-" + languageCell.modelData.code
                            focus: true
                            x: 4
                            y: 4
                            width: parent.width - 8
                            height: parent.height - 8
                            onActivated: settings.chooseLanguage(languageCell.modelData.code)
                            onActiveFocusChanged: if (activeFocus) languageGrid.currentIndex = languageCell.index
                            // The current language keeps a golden ring even without the focus.
                            Rectangle {
                                parent: languageTile
                                anchors.fill: parent
                                radius: 5
                                color: "transparent"
                                border.width: 2
                                border.color: VynColors.color(0xFFD9A928)
                                visible: !languageTile.focused && VynLibrary.languageCode === languageCell.modelData.code
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: languageCell.modelData.flag
                                font.family: "Noto Color Emoji"
                                font.pixelSize: 22
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: languageCell.modelData.name
                                color: languageTile.focused ? VynColors.accent : VynColors.textBright
                                font.pixelSize: 17
                                font.bold: languageTile.focused
                            }
                        }
                    }
                }

                // The lines of the section.
                ListView {
                    id: lineList
                    objectName: "settings-lines"
                    ScrollBar.vertical: VynScrollBar {}
                    width: parent.width
                    height: Math.min(contentHeight, panel.height - y)
                    visible: count > 0
                    spacing: 8
                    clip: true
                    activeFocusOnTab: true
                    highlightMoveDuration: 0
                    boundsBehavior: Flickable.StopAtBounds
                    model: settings.lines
                    delegate: VynFocusTile {
                        id: line
                        required property int index
                        required property string lineId
                        required property string kind
                        required property string title
                        required property string subtitle
                        required property string value
                        required property string icon
                        required property bool actionable
                        required property bool checked
                        objectName: "settings-line-" + lineId
                        width: ListView.view.width
                        height: kind === "text" ? textColumn.implicitHeight + 24 : 60
                        opacity: actionable || !settings.busy ? 1 : 0.55
                        onActivated: settings.activate(line, line.lineId)
                        onActiveFocusChanged: if (activeFocus) lineList.currentIndex = line.index

                        VynLogo {
                            visible: line.kind === "logo"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 110
                            height: 20
                        }
                        Column {
                            id: textColumn
                            anchors.verticalCenter: parent.verticalCenter
                            // The trailing switch or chevron takes the rest; text lines have none.
                            width: line.width - (line.kind === "logo" ? 160 : line.kind === "text" ? 24 : 70)
                            spacing: 3
                            Text {
                                visible: line.kind !== "logo"
                                width: parent.width
                                text: line.title
                                horizontalAlignment: Text.AlignLeft // mirrored in right-to-left, Latin text too
                                elide: Text.ElideRight
                                color: line.focused ? "white" : VynColors.textBright
                                font.pixelSize: 16
                                font.bold: true
                            }
                            Text {
                                objectName: "settings-value-" + line.lineId
                                visible: text !== ""
                                width: parent.width
                                text: line.kind === "switch" ? line.subtitle : line.value
                                horizontalAlignment: Text.AlignLeft
                                elide: line.kind === "text" ? Text.ElideNone : Text.ElideRight
                                maximumLineCount: line.kind === "text" ? 12 : 1
                                wrapMode: line.kind === "text" ? Text.WordWrap : Text.NoWrap
                                lineHeight: line.kind === "text" ? 1.25 : 1
                                color: VynColors.textHint
                                font.pixelSize: line.kind === "text" ? 14 : 13
                            }
                        }
                        // The switch of a switch line.
                        Rectangle {
                            objectName: "settings-switch-" + line.lineId
                            visible: line.kind === "switch"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 46
                            height: 24
                            radius: 12
                            color: line.checked ? VynColors.accent : VynColors.switchOff
                            opacity: settings.busy ? 0.5 : 1
                            Rectangle {
                                width: 18
                                height: 18
                                radius: 9
                                y: 3
                                x: line.checked !== VynLibrary.isRtl ? parent.width - width - 3 : 3
                                color: line.checked ? VynColors.onAccent : VynColors.textSoft
                                Behavior on x { NumberAnimation { duration: 120 } }
                            }
                        }
                        VynIcon {
                            visible: line.kind === "action" && line.actionable
                            anchors.verticalCenter: parent.verticalCenter
                            name: line.icon !== "" ? line.icon : "chevron"
                            size: 20
                            color: line.focused ? VynColors.accent : VynColors.textMuted
                            mirror: line.icon === "" && VynLibrary.isRtl
                        }
                    }
                }
            }
        }
    }
}
