pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Vyn

// Live television: categories, the channels of the selected category, and a preview that plays the
// chosen channel. A second OK within 1.1 s, or the full-screen button, opens the full-screen player.
VynSectionBackScope {
    id: root
    objectName: "live-tv-page"
    readonly property alias liveState: live
    property bool fullscreenOpen: false
    // The focus went to the first category once the data arrived (the load may end after the user moved).
    property bool loadFocused: false

    VynLiveTvPageState {
        id: live
        view: root
        onLoaded: root.afterNextFrame(function() { root.focusFirstCategory(); root.loadFocused = true })
        onFullscreenRequested: (controller, title) => root.pushFullscreen(controller, title)
    }
    // A favourite or history change that could not be saved was undone: say so.
    Connections {
        target: VynLibrary
        function onSaveFailed(french) { VynDialogs.message(root, qsTranslate("Vyn", french), 1500) }
    }

    function afterNextFrame(f) { VynFrames.afterNextFrame(root.Window.window, f) }
    function focusFirstCategory() {
        if (categoryList.count === 0)
            return
        categoryList.currentIndex = 0
        categoryList.positionViewAtBeginning()
        categoryList.forceActiveFocus()
    }
    function focusSelectedCategory() {
        if (categoryList.count === 0)
            return
        categoryList.currentIndex = Math.max(0, Math.min(live.selectedCategory, categoryList.count - 1))
        categoryList.forceActiveFocus()
    }
    function focusChannels() {
        if (channelList.count === 0)
            return
        if (channelList.currentIndex < 0 || channelList.currentIndex >= channelList.count)
            channelList.currentIndex = 0
        channelList.forceActiveFocus()
    }
    function holdsFocus(item) {
        for (let f = root.Window.activeFocusItem; f; f = f.parent)
            if (f === item)
                return true
        return false
    }
    // The channels when there are any, else the selected category.
    function focusList() {
        if (channelList.count > 0)
            root.focusChannels()
        else
            root.focusSelectedCategory()
    }
    // Where the focus goes when the control that had it is gone (after a dialog or a new layout).
    function focusFirst() {
        if (categoryList.activeFocus || channelList.activeFocus)
            return
        root.focusSelectedCategory()
    }
    function pushFullscreen(controller, title) {
        if (!root.StackView.view || root.fullscreenOpen)
            return
        root.fullscreenOpen = true
        root.StackView.view.push(Qt.resolvedUrl("../players/VynFullscreenPlayer.qml"),
                                 { controller: controller, title: title, session: live.session, zapper: live.zapper })
    }

    onBack: VynSections.backToHome(root)
    // The preview's play/pause whatever has the focus on the page (the full-screen player has its own).
    VynPlayPauseKey {
        page: root
        enabled: live.previewShown && !root.fullscreenOpen && (!root.StackView.view || root.StackView.status === StackView.Active)
        onActivated: live.togglePlayback()
    }
    Component.onCompleted: { live.start(); Qt.callLater(focusFirstCategory) }
    StackView.onActivated: {
        if (!root.fullscreenOpen)
            return
        root.fullscreenOpen = false
        live.fullscreenClosed()
        // Zapping moved the selection while the page was covered.
        channelList.currentIndex = live.selectedChannel
        channelList.positionViewAtIndex(live.selectedChannel, ListView.Contain)
        root.focusChannels()
    }

    VynLandscapeScaffold {
        anchors.fill: parent
        VynSharedRail {
            id: rail
            anchors { left: parent.left; top: parent.top; leftMargin: 14 }
            current: "tv"
        }
        VynSharedHeader {
            id: header
            anchors { left: rail.right; right: parent.right; top: parent.top; leftMargin: 18; rightMargin: 24; topMargin: 8 }
            title: QT_TRANSLATE_NOOP("Vyn", "TV")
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
                      topMargin: 14; bottomMargin: 18 }
            spacing: 16
            readonly property real unit: (width - 2 * spacing) / 4

            // Categories
            Column {
                width: columns.unit
                height: parent.height
                spacing: 10
                Row {
                    id: categoryTitle
                    width: parent.width
                    height: 24
                    spacing: 8
                    VynLabel { french: QT_TRANSLATE_NOOP("Vyn", "Catégories"); color: "white"; font.pixelSize: 16; font.bold: true
                               anchors.verticalCenter: parent.verticalCenter }
                    VynIcon { objectName: "tv-live-data"; visible: live.hasLiveData; name: "cloud-check"; size: 16
                              color: VynColors.accent; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: live.selectedCategoryCount; color: VynColors.textMuted; font.pixelSize: 14
                           anchors.verticalCenter: parent.verticalCenter }
                }
                ListView {
                    id: categoryList
                    objectName: "tv-categories"
                    ScrollBar.vertical: VynScrollBar {}
                    activeFocusOnTab: true
                    width: parent.width
                    height: parent.height - categoryTitle.height - parent.spacing
                    clip: true
                    spacing: 6
                    model: live.categories
                    highlightMoveDuration: 0
                    boundsBehavior: Flickable.StopAtBounds
                    delegate: VynAlignedFocusTile {
                        id: categoryTile
                        required property int index
                        required property string name
                        required property int count
                        required property string categoryId
                        // The two entries of the page translate; the server's category names are shown as sent.
                        readonly property bool fixed: categoryId === "" || categoryId === "__favorites__"
                        objectName: "tv-category-" + index
                        width: ListView.view.width
                        height: 43
                        selected: index === live.selectedCategory
                        onActivated: live.selectCategory(index)
                        // Right goes to the channels, and nowhere when there are none.
                        rightAction: () => { if (live.visibleCount > 0) root.focusChannels() }
                        Text {
                            width: parent.width - countText.width - 12
                            anchors.verticalCenter: parent.verticalCenter
                            // The default group comes in French from the cache, as the fixed entries do.
                            text: categoryTile.fixed || categoryTile.name === "Sans catégorie"
                                  ? qsTranslate("Vyn", categoryTile.name) : categoryTile.name
                            // Set, so that it mirrors for right-to-left whatever the name's script.
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            color: categoryTile.selected || categoryTile.focused ? "white" : VynColors.textSoft
                            font.pixelSize: 15
                            font.bold: categoryTile.selected
                        }
                        Text {
                            id: countText
                            anchors.verticalCenter: parent.verticalCenter
                            text: categoryTile.count
                            color: VynColors.textMuted
                            font.pixelSize: 13
                        }
                    }
                }
            }

            // Channels
            Column {
                width: columns.unit
                height: parent.height
                spacing: 10
                Row {
                    id: channelTitle
                    width: parent.width
                    height: 24
                    spacing: 8
                    VynLabel { french: QT_TRANSLATE_NOOP("Vyn", "Chaînes"); color: "white"; font.pixelSize: 16; font.bold: true
                               anchors.verticalCenter: parent.verticalCenter }
                    Text { objectName: "tv-channel-count"; text: live.visibleCount; color: VynColors.textMuted; font.pixelSize: 14
                           anchors.verticalCenter: parent.verticalCenter }
                }
                Item {
                    width: parent.width
                    height: parent.height - channelTitle.height - parent.spacing
                    Text {
                        objectName: "tv-no-channel"
                        visible: live.visibleCount === 0
                        anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
                        text: qsTranslate("Vyn", "Aucune chaîne")
                        color: VynColors.textMuted
                        font.pixelSize: 15
                    }
                    ListView {
                        id: channelList
                        objectName: "tv-channels"
                        // Typed letters go to the next row whose name starts with them.
                        VynList.jumpRole: "name"
                        ScrollBar.vertical: VynScrollBar {}
                        activeFocusOnTab: true
                        anchors.fill: parent
                        clip: true
                        spacing: 6
                        model: live.channels
                        highlightMoveDuration: 0
                        reuseItems: true
                        cacheBuffer: 0
                        boundsBehavior: Flickable.StopAtBounds
                        delegate: VynAlignedFocusTile {
                            id: channelTile
                            required property int index
                            required property string name
                            required property int position
                            required property string channelId
                            // The programme on now, from the guide; it follows the guide's clock.
                            readonly property string programme: VynGuide.revision, VynGuide.nowTitle(channelTile.channelId)
                            objectName: "tv-channel-" + index
                            width: ListView.view.width
                            height: 52
                            selected: index === live.selectedChannel
                            onActivated: live.channelOk(index)
                            leftAction: () => root.focusSelectedCategory()
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.max(28, badge.implicitWidth + 12)
                                height: 28
                                radius: 14
                                color: channelTile.selected ? VynColors.accent : VynColors.tileIdle
                                Text {
                                    id: badge
                                    anchors.centerIn: parent
                                    text: channelTile.position
                                    color: channelTile.selected ? VynColors.onAccent : VynColors.textSoft
                                    font.pixelSize: 12
                                    font.bold: true
                                }
                            }
                            Column {
                                width: parent.width - 60
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    width: parent.width
                                    text: channelTile.name
                                    horizontalAlignment: Text.AlignLeft // mirrors for right-to-left
                                    elide: Text.ElideRight
                                    color: channelTile.selected || channelTile.focused ? "white" : VynColors.textSoft
                                    font.pixelSize: 15
                                    font.bold: channelTile.selected
                                }
                                Text {
                                    objectName: "tv-channel-programme-" + channelTile.index
                                    visible: text !== ""
                                    width: parent.width
                                    text: channelTile.programme
                                    horizontalAlignment: Text.AlignLeft
                                    elide: Text.ElideRight
                                    color: VynColors.textMuted
                                    font.pixelSize: 12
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
                spacing: 12
                Rectangle {
                    id: picture
                    objectName: "tv-preview"
                    width: parent.width
                    height: width * 9 / 16
                    radius: 10
                    color: VynColors.previewBackground
                    border.width: 1
                    border.color: VynColors.hairline
                    clip: true
                    VynVideoView {
                        id: video
                        objectName: "tv-preview-video"
                        anchors.fill: parent
                        anchors.margins: 1
                        visible: live.previewShown
                        controller: live.previewShown ? live.previewController : null
                        fit: VynVideoView.Contain
                        // A double click on the picture toggles full screen; the buttons over it keep theirs.
                        MouseArea {
                            anchors.fill: parent
                            onDoubleClicked: (mouse) => {
                                const p = mapToItem(picture, mouse.x, mouse.y)
                                if (picture.childAt(p.x, p.y) === video)
                                    VynWindow.toggleFullScreen(video)
                            }
                        }
                    }
                    // The wheel over the picture sets the volume, as in the players.
                    WheelHandler {
                        enabled: live.previewShown
                        onWheel: (event) => VynVolume.wheel(event.angleDelta.y)
                    }
                    VynIcon {
                        visible: !live.previewShown
                        anchors.centerIn: parent
                        name: "tv"
                        size: 96
                        color: VynColors.markIdle
                    }
                    BusyIndicator {
                        objectName: "tv-preview-loading"
                        anchors.centerIn: parent
                        running: live.previewLoading
                        visible: running
                    }
                    // The picture stands still while the session brings it back.
                    Rectangle {
                        objectName: "tv-preview-reconnecting"
                        visible: live.previewReconnecting && live.previewError === ""
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 34 }
                        width: reconnectingRow.implicitWidth + 32
                        height: reconnectingRow.implicitHeight + 16
                        radius: height / 2
                        color: VynColors.faultPanel
                        border.width: 1
                        border.color: VynColors.panelBorder
                        Row {
                            id: reconnectingRow
                            anchors.centerIn: parent
                            spacing: 8
                            Rectangle { width: 8; height: 8; radius: 4; color: VynColors.reconnecting
                                        anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                text: qsTranslate("Vyn", "Reconnexion…")
                                color: "white"
                                font.pixelSize: 15
                                font.bold: true
                            }
                        }
                    }
                    // No source plays: the notice and its cause on a dark panel, readable over any frame.
                    Rectangle {
                        objectName: "tv-preview-error-panel"
                        visible: live.previewError !== ""
                        anchors.centerIn: parent
                        width: parent.width - 40
                        height: previewErrorColumn.implicitHeight + 28
                        radius: 12
                        color: VynColors.faultPanel
                        border.width: 1
                        border.color: VynColors.panelBorder
                        Column {
                            id: previewErrorColumn
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 18 }
                            spacing: 6
                            Text {
                                objectName: "tv-preview-error"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                text: qsTranslate("Vyn", live.previewError)
                                color: "white"
                                font.pixelSize: 16
                                font.bold: true
                            }
                            Text {
                                objectName: "tv-preview-error-reason"
                                width: parent.width
                                visible: text !== ""
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                text: live.previewFailure === "" ? "" : qsTranslate("Vyn", live.previewFailure)
                                color: VynColors.reconnecting
                                font.pixelSize: 14
                            }
                        }
                    }
                    Row {
                        id: miniButtons
                        visible: live.previewShown
                        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
                        spacing: 8
                        // The buttons go with the preview: the focus goes back to the lists.
                        onVisibleChanged: if (!visible && root.holdsFocus(miniButtons)) root.focusList()
                        VynVolumeControl {
                            objectName: "tv-preview-volume"
                            diameter: 34
                            barLength: 64
                        }
                        VynMiniPlayerButton {
                            objectName: "tv-preview-playpause"
                            icon: live.previewPlaying ? "pause" : "play"
                            action: () => live.togglePlayback()
                        }
                        VynMiniPlayerButton {
                            objectName: "tv-preview-favorite"
                            icon: live.currentFavorite ? "heart" : "favorites"
                            action: () => live.toggleFavorite()
                        }
                        VynMiniPlayerButton {
                            objectName: "tv-preview-fullscreen"
                            icon: "fullscreen"
                            action: () => live.openFullscreen()
                        }
                    }
                }
                Text {
                    objectName: "tv-preview-name"
                    width: parent.width
                    text: live.currentName
                    horizontalAlignment: Text.AlignLeft // mirrors for right-to-left
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: 22
                    font.bold: true
                }
                Row {
                    anchors.left: parent.left // the right edge for right-to-left
                    spacing: 8
                    Rectangle { visible: live.previewShown; width: 9; height: 9; radius: 4.5
                                color: live.previewReconnecting ? VynColors.reconnecting : VynColors.onAir
                                anchors.verticalCenter: parent.verticalCenter }
                    VynIcon { visible: !live.previewShown; name: "info"; size: 16; color: VynColors.textMuted
                              anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "tv-preview-status"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("Vyn", live.statusText)
                        color: live.previewReconnecting ? VynColors.reconnecting
                             : live.previewShown ? VynColors.onAir : VynColors.textSoft
                        font.pixelSize: 14
                        font.bold: live.previewShown
                    }
                }
                VynGuideNowNextView {
                    objectName: "tv-guide"
                    width: parent.width
                    channelId: live.currentChannelId
                }
                Rectangle {
                    width: parent.width
                    height: hint.implicitHeight + 24
                    radius: 8
                    color: VynColors.overlayPanel
                    border.width: 1
                    border.color: VynColors.panelBorder
                    Row {
                        anchors { fill: parent; margins: 12 }
                        spacing: 10
                        VynIcon { name: "fullscreen"; size: 18; color: VynColors.accent }
                        Text {
                            id: hint
                            objectName: "tv-preview-hint"
                            width: parent.width - 30
                            wrapMode: Text.WordWrap
                            text: qsTranslate("Vyn", live.hintText)
                            color: VynColors.textSubtle
                            font.pixelSize: 14
                        }
                    }
                }
            }
        }
    }
}
