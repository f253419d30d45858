pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vyn

// One series: its seasons, the episodes of the selected season, and a preview of the selected episode
// with a play button. Back closes the page and returns to the page below.
VynSectionBackScope {
    id: root
    objectName: "episodes-page"
    property var media: ({})
    readonly property alias episodesState: episodes
    property bool loadFocused: false

    VynEpisodesPageState {
        id: episodes
        media: root.media
        onLoaded: root.afterNextFrame(function() { root.focusSeason(0); root.loadFocused = true })
        onSeasonChosen: root.afterNextFrame(function() { root.focusEpisode(0) })
        onMessage: (text) => VynDialogs.message(root, text)
        onOpenRequested: (media, following, preceding) => {
            const state = episodes
            VynSections.openMedia(root, media, function(ok) { if (state) state.openFinished(ok) }, following, preceding)
        }
        onEpisodeFocusRequested: (index) => root.afterNextFrame(function() { root.focusEpisode(index) })
    }

    function afterNextFrame(f) { VynFrames.afterNextFrame(root.Window.window, f) }
    function focusSeason(index) {
        if (seasonList.count === 0)
            return
        seasonList.currentIndex = Math.max(0, Math.min(index, seasonList.count - 1))
        seasonList.forceActiveFocus()
    }
    function focusEpisode(index) {
        if (episodeList.count === 0)
            return
        episodeList.currentIndex = Math.max(0, Math.min(index, episodeList.count - 1))
        episodeList.positionViewAtIndex(episodeList.currentIndex, ListView.Contain)
        episodeList.forceActiveFocus()
    }
    // The opener may go on as soon as the page leaves, before its exit transition ends.
    signal closing()
    function close() {
        const view = root.StackView.view
        if (view && view.currentItem === root) {
            view.pop()
            root.closing()
        }
    }

    onBack: root.close()
    Component.onCompleted: { episodes.reload(); Qt.callLater(function() { backButton.forceActiveFocus() }) }

    VynLandscapeScaffold {
        anchors.fill: parent

        // Top bar
        Row {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24; rightMargin: 24; topMargin: 14 }
            height: 40
            spacing: 14
            VynTinyBackButton {
                id: backButton
                objectName: "episodes-back"
                anchors.verticalCenter: parent.verticalCenter
                action: () => root.close()
            }
            VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "play"; size: 22; color: VynColors.accent }
            Text {
                objectName: "episodes-series-title"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 36 - 22 - 36 - 4 * parent.spacing
                text: episodes.seriesTitle
                color: "white"
                font.pixelSize: 22
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
            }
            VynTvAction {
                id: refreshButton
                objectName: "episodes-refresh"
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                action: () => episodes.reload()
                VynIcon { anchors.centerIn: parent; name: "refresh"; size: 20; color: refreshButton.focused ? VynColors.accent : VynColors.textBright }
            }
        }
        Rectangle {
            id: divider
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; leftMargin: 24; rightMargin: 24; topMargin: 12 }
            height: 1
            color: VynColors.hairline
        }

        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: divider.bottom; bottom: parent.bottom
                      leftMargin: 24; rightMargin: 24; topMargin: 14; bottomMargin: 16 }

            BusyIndicator {
                objectName: "episodes-loading"
                anchors.centerIn: parent
                running: episodes.loading
                visible: running
            }
            Text {
                objectName: "episodes-error"
                anchors.centerIn: parent
                visible: !episodes.loading && episodes.loadError !== ""
                text: episodes.loadError
                color: VynColors.danger
                font.pixelSize: 17
            }

            Row {
                id: columns
                anchors.fill: parent
                visible: !episodes.loading && episodes.loadError === ""
                spacing: 16
                readonly property real unit: (width - 2 * spacing) / 4

                // Seasons
                Column {
                    width: columns.unit
                    height: parent.height
                    spacing: 10
                    Row {
                        id: seasonTitle
                        height: 24
                        spacing: 8
                        VynLabel { french: QT_TRANSLATE_NOOP("Vyn", "Saisons"); color: "white"; font.pixelSize: 16; font.bold: true
                                   anchors.verticalCenter: parent.verticalCenter }
                        Text { text: seasonList.count; color: VynColors.textMuted; font.pixelSize: 14
                               anchors.verticalCenter: parent.verticalCenter }
                    }
                    ListView {
                        id: seasonList
                        objectName: "episodes-seasons"
                        ScrollBar.vertical: VynScrollBar {}
                        width: parent.width
                        height: parent.height - seasonTitle.height - parent.spacing
                        clip: true
                        spacing: 6
                        activeFocusOnTab: true
                        model: episodes.seasons
                        highlightMoveDuration: 0
                        boundsBehavior: Flickable.StopAtBounds
                        delegate: VynAlignedFocusTile {
                            id: seasonTile
                            required property int index
                            required property string key
                            required property string detail
                            objectName: "VYN Saison " + index
                            width: ListView.view.width
                            height: 44
                            selected: key === episodes.selectedSeason
                            onActivated: episodes.selectSeason(index)
                            // Towards the episodes; the tile swaps the arrows in a mirrored layout.
                            rightAction: () => { if (episodeList.count > 0) root.focusEpisode(0) }
                            VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "series"; size: 18
                                      color: seasonTile.selected ? VynColors.accent : VynColors.textMuted }
                            Text {
                                width: parent.width - 18 - seasonCount.width - 30
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTranslate("Vyn", "Saison") + " " + seasonTile.key
                                elide: Text.ElideRight
                                color: seasonTile.selected || seasonTile.focused ? "white" : VynColors.textSoft
                                font.pixelSize: 15
                                font.bold: seasonTile.selected
                            }
                            Text {
                                id: seasonCount
                                anchors.verticalCenter: parent.verticalCenter
                                text: seasonTile.detail
                                color: VynColors.textMuted
                                font.pixelSize: 13
                            }
                        }
                    }
                }

                // Episodes
                Column {
                    width: columns.unit
                    height: parent.height
                    spacing: 10
                    Row {
                        id: episodeTitle
                        height: 24
                        spacing: 8
                        VynLabel { french: QT_TRANSLATE_NOOP("Vyn", "Épisodes"); color: "white"; font.pixelSize: 16; font.bold: true
                                   anchors.verticalCenter: parent.verticalCenter }
                        Text { text: episodeList.count; color: VynColors.textMuted; font.pixelSize: 14
                               anchors.verticalCenter: parent.verticalCenter }
                    }
                    Item {
                        width: parent.width
                        height: parent.height - episodeTitle.height - parent.spacing
                        Text {
                            objectName: "episodes-none"
                            visible: episodeList.count === 0
                            anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
                            text: qsTranslate("Vyn", "Aucun épisode")
                            color: VynColors.textMuted
                            font.pixelSize: 15
                        }
                        ListView {
                            id: episodeList
                            objectName: "episodes-list"
                            // Typed letters go to the next row whose name starts with them.
                            VynList.jumpRole: "title"
                            ScrollBar.vertical: VynScrollBar {}
                            anchors.fill: parent
                            clip: true
                            spacing: 6
                            activeFocusOnTab: true
                            model: episodes.episodes
                            highlightMoveDuration: 0
                            boundsBehavior: Flickable.StopAtBounds
                            delegate: VynAlignedFocusTile {
                                id: episodeTile
                                required property int index
                                required property string title
                                required property string detail
                                objectName: "VYN Episode " + index
                                width: ListView.view.width
                                height: 54
                                selected: index === episodes.selectedEpisode
                                onActivated: episodes.playEpisode(index)
                                leftAction: () => root.focusSeason(episodes.selectedSeasonIndex)
                                readonly property bool lastWatched: episodes.lastWatchedSeason === episodes.selectedSeason
                                                                    && episodes.lastWatchedEpisode === index
                                VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "play"; size: 16
                                          color: episodeTile.selected ? VynColors.accent : VynColors.textMuted }
                                Column {
                                    width: parent.width - 40 - (watchedMark.visible ? watchedMark.width + 8 : 0)
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 2
                                    Text {
                                        width: parent.width
                                        text: episodeTile.title
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        color: episodeTile.selected || episodeTile.focused ? "white" : VynColors.textSoft
                                        font.pixelSize: 14
                                        font.bold: episodeTile.selected
                                    }
                                    Text {
                                        width: parent.width
                                        text: episodeTile.detail
                                        elide: Text.ElideRight
                                        color: VynColors.textMuted
                                        font.pixelSize: 12
                                    }
                                }
                                // The episode watched last, where the series goes on.
                                Rectangle {
                                    id: watchedMark
                                    objectName: "episodes-last-watched"
                                    visible: episodeTile.lastWatched
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: watchedText.implicitWidth + 16
                                    height: 22
                                    radius: 11
                                    color: VynColors.accent
                                    Text {
                                        id: watchedText
                                        anchors.centerIn: parent
                                        text: qsTranslate("Vyn", "Vu en dernier")
                                        color: VynColors.onAccent
                                        font.pixelSize: 11
                                        font.bold: true
                                    }
                                }
                            }
                        }
                    }
                }

                // Preview
                Column {
                    width: columns.unit * 2
                    height: parent.height
                    spacing: 10
                    Rectangle {
                        objectName: "episodes-picture"
                        width: parent.width
                        height: parent.height * 0.55
                        radius: 10
                        color: VynColors.previewBackground
                        border.width: 1
                        border.color: VynColors.hairline
                        clip: true
                        Image {
                            id: cover
                            anchors.fill: parent
                            anchors.margins: 1
                            source: episodes.previewImage
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            sourceSize.height: 600
                            visible: status === Image.Ready
                        }
                        VynIcon {
                            anchors.centerIn: parent
                            visible: cover.status !== Image.Ready
                            name: episodes.previewImage === "" || cover.status !== Image.Error ? "series" : "info"
                            size: 84
                            color: VynColors.markIdle
                        }
                    }
                    Text {
                        objectName: "episodes-preview-title"
                        width: parent.width
                        text: episodes.previewTitle
                        color: "white"
                        font.pixelSize: 20
                        font.bold: true
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignLeft
                    }
                    Text {
                        objectName: "episodes-preview-meta"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        visible: episodes.hasEpisode
                        text: episodes.previewMeta
                        color: VynColors.accent
                        font.pixelSize: 14
                        font.bold: true
                    }
                    Flickable {
                        id: summary
                        ScrollBar.vertical: VynScrollBar {}
                        width: parent.width
                        height: Math.max(30, parent.height - y - playButton.height - parent.spacing)
                        clip: true
                        contentHeight: summaryText.implicitHeight
                        boundsBehavior: Flickable.StopAtBounds
                        Text {
                            id: summaryText
                            objectName: "episodes-preview-summary"
                            width: summary.width
                            text: episodes.previewDescription
                            color: VynColors.textSoft
                            font.pixelSize: 14
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                    VynTvAction {
                        id: playButton
                        objectName: "episodes-play"
                        visible: episodes.hasEpisode
                        width: parent.width
                        height: 44
                        action: () => episodes.playEpisode(Math.max(0, Math.min(episodes.selectedEpisode, episodeList.count - 1)))
                        Rectangle {
                            anchors.fill: parent
                            radius: 7
                            color: VynColors.accent
                            Row {
                                anchors.centerIn: parent
                                spacing: 8
                                VynIcon { anchors.verticalCenter: parent.verticalCenter; name: "play"; size: 16; color: VynColors.onAccent }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTranslate("Vyn", "LIRE L’ÉPISODE")
                                    color: VynColors.onAccent
                                    font.pixelSize: 14
                                    font.weight: Font.Black
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
