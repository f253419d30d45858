pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vyn

// Favourites, history or search: a kind column with counts, the records of that kind, and a preview
// with "LIRE" and "Favori". The state object holds the lists, the filter and the typed text.
VynSectionBackScope {
    id: root
    objectName: "library-page"
    property string mode: "favorites"
    readonly property alias pageState: library
    // In search mode, typing anywhere on the page goes to the search field.
    typingField: root.mode === "search" ? searchField : null

    readonly property var titles: ({ favorites: QT_TRANSLATE_NOOP("Vyn", "Favoris"), history: QT_TRANSLATE_NOOP("Vyn", "Historique"),
                                     search: QT_TRANSLATE_NOOP("Vyn", "Recherche") })
    readonly property var icons: ["tv", "films", "series", "radio"]

    VynLibraryPageState {
        id: library
        mode: root.mode
        view: root
        onOpenRequested: (media) => VynSections.openMedia(root, media)
        onResultsReset: {
            resultList.currentIndex = library.previewRow
            if (resultList.count > 0)
                resultList.positionViewAtIndex(Math.max(0, library.previewRow), ListView.Contain)
            Qt.callLater(root.focusLost)
        }
        // The preview's buttons go with the last record (a favourite toggled off).
        onPreviewChanged: if (!library.hasPreview) Qt.callLater(root.focusLost)
    }
    Connections {
        target: VynLibrary
        function onSaveFailed(french) { VynDialogs.message(root, qsTranslate("Vyn", french), 1500) }
    }

    // Whether a control of the page has the focus (the page itself does not count).
    function focusInside() {
        const focused = root.Window.activeFocusItem
        if (!focused || focused === root)
            return false
        for (let f = focused; f; f = f.parent)
            if (f === root)
                return true
        return false
    }
    // The control that had the focus went away (an emptied list, the hidden preview buttons): the
    // page itself holds it now, so it goes to the selected kind.
    function focusLost() {
        if (root.activeFocus && (!root.focusInside() || (resultList.activeFocus && resultList.count === 0)))
            root.focusKind()
    }
    function focusKind() {
        const button = kindRepeater.itemAt(library.kindIndex)
        if (button)
            button.forceActiveFocus()
    }
    // The first kind button, unless the user already moved within the page.
    function focusStart() {
        if (!root.focusInside())
            root.focusKind()
    }
    // Back from a player: the row that was opened (the list may have been rebuilt meanwhile).
    function focusReturn() {
        if (root.focusInside())
            return
        if (resultList.count > 0) {
            resultList.currentIndex = Math.max(0, library.previewRow)
            resultList.forceActiveFocus()
        } else {
            root.focusStart()
        }
    }

    onBack: VynSections.backToHome(root)
    Component.onCompleted: { library.start(); Qt.callLater(root.focusStart) }
    StackView.onActivated: root.focusReturn()
    StackView.onRemoved: library.end()
    Component.onDestruction: library.end()

    VynLandscapeScaffold {
        anchors.fill: parent
        VynSharedRail {
            id: rail
            anchors { left: parent.left; top: parent.top; leftMargin: 14 }
            current: root.mode
        }
        VynSharedHeader {
            id: header
            anchors { left: rail.right; right: parent.right; top: parent.top; leftMargin: 18; rightMargin: 24; topMargin: 8 }
            title: qsTranslate("Vyn", root.titles[root.mode]).toUpperCase()
            translated: true

            // Search: the field and the refresh button.
            Rectangle {
                visible: root.mode === "search"
                width: 260
                height: 32
                radius: 8
                color: VynColors.color(0xFF080C0F)
                border.width: searchField.activeFocus ? (VynLibrary.highFocus ? 3 : 1.6) : 0.8
                border.color: searchField.activeFocus ? VynColors.accent : VynColors.color(0xFF2A3238)
                VynIcon {
                    id: magnifier
                    anchors { left: parent.left; leftMargin: 9; verticalCenter: parent.verticalCenter }
                    name: "search"
                    size: 16
                    color: searchField.activeFocus ? VynColors.accent : VynColors.textMuted
                }
                TextField {
                    id: searchField
                    objectName: "library-search"
                    enabled: root.mode === "search"
                    anchors { left: magnifier.right; right: parent.right; leftMargin: 4; rightMargin: 6
                              verticalCenter: parent.verticalCenter }
                    height: 30
                    topPadding: 0
                    bottomPadding: 0
                    placeholderText: qsTranslate("Vyn", "Rechercher un titre")
                    placeholderTextColor: VynColors.placeholderText
                    color: VynColors.textBright
                    selectionColor: VynColors.color(0x66D9A928)
                    font.pixelSize: 14
                    inputMethodHints: Qt.ImhNoPredictiveText
                    background: null
                    // Arrows at the ends of the text go on to the page's directional movement.
                    onTextEdited: library.typed(text)
                }
            }
            VynMiniPlayerButton {
                objectName: "library-refresh"
                visible: root.mode === "search"
                icon: "refresh"
                // Dimmed while loading (a second load is ignored); it keeps the focus it has.
                action: visible ? () => library.reload() : null
                opacity: library.loading ? 0.4 : 1
            }
            VynTvAction {
                id: clearButton
                objectName: "library-clear"
                visible: root.mode === "history"
                action: visible ? () => library.clearHistory() : null
                radius: 8
                width: clearRow.implicitWidth + 24
                height: 34
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: clearButton.focused ? VynColors.color(0xE6D9A928) : VynColors.roundButtonIdle
                    border.width: 1
                    border.color: VynColors.buttonBorder
                }
                Row {
                    id: clearRow
                    anchors.centerIn: parent
                    spacing: 6
                    VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "history"; size: 16
                              color: clearButton.focused ? VynColors.onAccent : "white" }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("Vyn", "Effacer")
                        color: clearButton.focused ? VynColors.onAccent : "white"
                        font.pixelSize: 13
                        font.bold: true
                    }
                }
            }
        }
        Rectangle {
            id: divider
            anchors { left: header.left; right: header.right; top: header.bottom; topMargin: 8 }
            height: 2
            color: VynColors.hairline
            Rectangle {
                objectName: "library-loading"
                visible: library.loading
                height: parent.height
                width: parent.width * 0.3
                color: VynColors.accent
                SequentialAnimation on x {
                    running: library.loading
                    loops: Animation.Infinite
                    NumberAnimation { from: 0; to: divider.width * 0.7; duration: 900 }
                    NumberAnimation { from: divider.width * 0.7; to: 0; duration: 900 }
                }
            }
        }

        Row {
            id: columns
            anchors { left: header.left; right: header.right; top: divider.bottom; bottom: parent.bottom
                      topMargin: 14; bottomMargin: 18 }
            spacing: 16
            readonly property real unit: (width - 2 * spacing) / 4

            // Kinds
            Column {
                width: columns.unit
                height: parent.height
                spacing: 8
                Text {
                    height: 24
                    verticalAlignment: Text.AlignVCenter
                    text: root.mode === "search" ? qsTranslate("Vyn", "RECHERCHE") : qsTranslate("Vyn", "CONTENU")
                    color: VynColors.accent
                    font.pixelSize: 12
                    font.bold: true
                    font.letterSpacing: VynLibrary.isRtl ? 0 : 1.2
                }
                Repeater {
                    id: kindRepeater
                    model: library.kinds
                    delegate: VynFocusTile {
                        id: kindTile
                        required property int index
                        required property string modelData
                        objectName: "library-kind-" + index
                        width: columns.unit
                        height: 48
                        selected: index === library.kindIndex
                        onActivated: library.selectKind(index)
                        VynIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: root.icons[kindTile.index]
                            size: 18
                            color: kindTile.selected || kindTile.focused ? VynColors.accent : VynColors.textMuted
                        }
                        Text {
                            width: parent.width - 70
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTranslate("Vyn", kindTile.modelData)
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            color: kindTile.selected || kindTile.focused ? "white" : VynColors.textSoft
                            font.pixelSize: 15
                            font.bold: kindTile.selected
                        }
                        Text {
                            objectName: "library-kind-count-" + kindTile.index
                            anchors.verticalCenter: parent.verticalCenter
                            text: library.kindCounts[kindTile.index]
                            color: VynColors.textMuted
                            font.pixelSize: 13
                        }
                    }
                }
                Text {
                    objectName: "library-failed"
                    visible: library.failedKinds.length > 0
                    width: parent.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    text: qsTranslate("Vyn", "Chargement impossible") + " : "
                          + library.failedKinds.map(k => qsTranslate("Vyn", k)).join(", ")
                    color: VynColors.alert
                    font.pixelSize: 13
                }
            }

            // Results
            Column {
                width: columns.unit
                height: parent.height
                spacing: 10
                Row {
                    id: resultTitle
                    width: parent.width
                    height: 24
                    spacing: 8
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("Vyn", library.kind)
                        color: "white"
                        font.pixelSize: 16
                        font.bold: true
                    }
                    Text {
                        objectName: "library-result-count"
                        anchors.verticalCenter: parent.verticalCenter
                        text: library.resultCount
                        color: VynColors.textMuted
                        font.pixelSize: 14
                    }
                }
                Item {
                    width: parent.width
                    height: parent.height - resultTitle.height - parent.spacing
                    Text {
                        objectName: "library-no-result"
                        visible: library.resultCount === 0 && !library.loading
                        anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
                        text: qsTranslate("Vyn", "Aucun résultat")
                        color: VynColors.textMuted
                        font.pixelSize: 15
                    }
                    ListView {
                        id: resultList
                        objectName: "library-results"
                        // Typed letters go to the next row whose title starts with them; in search mode
                        // they go to the search field instead.
                        VynList.jumpRole: root.mode === "search" ? "" : "title"
                        ScrollBar.vertical: VynScrollBar {}
                        activeFocusOnTab: true
                        anchors.fill: parent
                        clip: true
                        spacing: 6
                        model: library.results
                        highlightMoveDuration: 0
                        reuseItems: true
                        boundsBehavior: Flickable.StopAtBounds
                        delegate: VynFocusTile {
                            id: resultTile
                            required property int index
                            required property string title
                            required property string kind
                            required property real progress
                            objectName: "library-result-" + index
                            width: ListView.view.width
                            height: 48
                            selected: index === library.previewRow
                            onActiveFocusChanged: if (activeFocus) library.focusRow(index)
                            onActivated: library.openRow(index)
                            VynIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: resultTile.kind === "TV" ? "tv" : resultTile.kind === "RADIO" ? "radio" : "play"
                                size: 18
                                color: resultTile.selected || resultTile.focused ? VynColors.accent : VynColors.textMuted
                            }
                            Text {
                                width: parent.width - 40
                                anchors.verticalCenter: parent.verticalCenter
                                text: resultTile.title
                                horizontalAlignment: Text.AlignLeft
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                color: resultTile.selected || resultTile.focused ? "white" : VynColors.textSoft
                                font.pixelSize: 14
                                font.bold: resultTile.selected
                            }
                            // How far a film or an episode was watched.
                            Rectangle {
                                objectName: "library-result-progress-" + resultTile.index
                                parent: resultTile
                                visible: resultTile.progress > 0
                                anchors { left: parent.left; bottom: parent.bottom; leftMargin: 7; bottomMargin: 5 }
                                width: (resultTile.width - 14) * resultTile.progress
                                height: 3
                                radius: 1.5
                                color: VynColors.accent
                            }
                        }
                    }
                }
            }

            // Preview
            Column {
                width: columns.unit * 2
                height: parent.height
                spacing: 12
                Rectangle {
                    objectName: "library-preview-picture"
                    width: parent.width
                    height: width * 9 / 16
                    radius: 10
                    color: VynColors.previewBackground
                    border.width: 1
                    border.color: VynColors.hairline
                    clip: true
                    Image {
                        id: picture
                        anchors.fill: parent
                        anchors.margins: 1
                        source: library.previewImage
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        sourceSize.width: 640
                        visible: status === Image.Ready
                    }
                    VynIcon {
                        visible: !picture.visible
                        anchors.centerIn: parent
                        name: library.previewKind === "RADIO" && library.previewImage === "" ? "radio" : "play-circle"
                        size: 96
                        color: VynColors.markIdle
                    }
                    Text {
                        visible: !library.hasPreview
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                        text: qsTranslate("Vyn", "Aucun résultat")
                        color: VynColors.textMuted
                        font.pixelSize: 15
                    }
                }
                Text {
                    objectName: "library-preview-title"
                    width: parent.width
                    visible: library.hasPreview
                    text: library.previewTitle
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: 22
                    font.bold: true
                }
                Text {
                    objectName: "library-preview-kind"
                    width: parent.width
                    visible: library.hasPreview
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    text: qsTranslate("Vyn", library.previewKindWord)
                          + (library.previewCategory !== "" ? "  •  " + library.previewCategory : "")
                    color: VynColors.textSubtle
                    font.pixelSize: 14
                }
                Row {
                    anchors.left: parent.left
                    spacing: 12
                    Repeater {
                        model: [{ name: "library-play", icon: "play", french: QT_TRANSLATE_NOOP("Vyn", "LIRE") },
                                { name: "library-favorite", icon: "heart", french: QT_TRANSLATE_NOOP("Vyn", "Favori") }]
                        delegate: VynFocusTile {
                            id: action
                            required property var modelData
                            required property int index
                            objectName: modelData.name
                            visible: library.hasPreview
                            enabled: library.hasPreview
                            height: 48
                            width: Math.max(150, implicitWidth)
                            onActivated: index === 0 ? library.play() : library.toggleFavorite()
                            VynIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: action.index === 1 && !library.previewFavorite ? "favorites" : action.modelData.icon
                                size: 18
                                color: action.focused || (action.index === 1 && library.previewFavorite)
                                       ? VynColors.accent : "white"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTranslate("Vyn", action.modelData.french)
                                color: "white"
                                font.pixelSize: 15
                                font.bold: true
                            }
                        }
                    }
                }
            }
        }
    }
}
