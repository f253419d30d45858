pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Qt5Compat.GraphicalEffects
import Vyn

// A film, an episode, or a radio or TV record played as a plain stream, on the whole window. The page
// owns its player through its state object; this view draws and forwards keys and pointer input.
FocusScope {
    id: root
    objectName: "vod-player"
    readonly property bool vynFocusRoot: true

    property string address
    property string title
    property string kind
    property var media: ({})
    property bool live: false
    // The episodes after this one, in order: the player goes on to them.
    property var following: []
    property var preceding: []
    readonly property alias playerState: player
    readonly property Item overlayLayer: T.Overlay.overlay
    // A return to the list is under way (Back twice closes once).
    property bool popping: false

    // The opener may go on as soon as the page leaves, before its exit transition ends.
    signal closing()

    function returnToList() {
        const view = root.StackView.view
        if (root.popping || !view || view.currentItem !== root || view.busy)
            return
        root.popping = true
        view.pop()
        if (view.currentItem === root)
            root.popping = false
        else
            root.closing()
    }
    // The name of the control holding the focus, or the page's own focus name.
    function focusedName() {
        const item = root.Window.activeFocusItem
        return item && item.objectName.startsWith("VYN VOD ") ? item.objectName : pageFocus.objectName
    }
    // The state names where the focus goes; the layout holds the items (the shared navigator finds them).
    function focusByName(name) {
        if (name === pageFocus.objectName || !VynFocus.focusNamed(root, name))
            pageFocus.forceActiveFocus()
    }
    function handleKey(event) {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
            event.accepted = true
            if (!player.back())
                root.returnToList()
            return
        }
        if (VynVolume.key(event.key, event.text)) {
            event.accepted = true
            return
        }
        const result = player.key(event.key, event.isAutoRepeat, root.focusedName(), VynLibrary.isRtl)
        if (result.focus !== "")
            root.focusByName(result.focus)
        if (result.handled) {
            event.accepted = true
            return
        }
        // The state has shown the controls (unless the end panel is up); the move follows the layout.
        if (VynFocus.move(event.key, root))
            event.accepted = true
    }

    VynVodPlayerState {
        id: player
        view: root
        topmost: !root.StackView.view || root.StackView.status === StackView.Active
        onPageFocusRequested: if (player.topmost) pageFocus.forceActiveFocus()
        onFocusRequested: (name) => { if (player.topmost) root.focusByName(name) }
        onCloseRequested: root.returnToList()
    }

    Component.onCompleted: {
        player.address = root.address
        player.title = root.title
        player.kind = root.kind
        player.media = root.media
        player.live = root.live
        player.following = root.following
        player.preceding = root.preceding
        player.start()
        pageFocus.forceActiveFocus()
    }
    StackView.onRemoved: player.end()
    Component.onDestruction: player.end()
    StackView.onActivated: if (!root.activeFocus) pageFocus.forceActiveFocus()

    LayoutMirroring.enabled: VynLibrary.isRtl
    LayoutMirroring.childrenInherit: true

    Keys.onPressed: (event) => root.handleKey(event)
    VynPlayPauseKey {
        page: root
        enabled: player.topmost
        onActivated: player.togglePlayPause()
    }

    // The page's own focus: keys land here while no control has the focus.
    Item {
        id: pageFocus
        objectName: "VYN VOD Player"
        focus: true
        onActiveFocusChanged: player.setPageFocused(activeFocus)
    }

    Rectangle { anchors.fill: parent; color: "black" }

    VynVideoView {
        id: video
        objectName: "vod-video"
        anchors.centerIn: parent
        readonly property real ratio: player.aspectRatio > 0 ? player.aspectRatio : 16 / 9
        width: Math.min(parent.width, parent.height * ratio)
        height: width / ratio
        visible: player.ready
        controller: player.ready ? player.controller : null
        fit: VynVideoView.Contain
    }

    BusyIndicator {
        objectName: "vod-spinner"
        anchors.centerIn: parent
        running: (!player.ready && player.playbackError === "") || (player.ready && player.buffering)
        visible: running
        palette.dark: VynColors.playerAccent
    }

    Text {
        objectName: "vod-error"
        anchors.centerIn: parent
        width: Math.min(parent.width - 120, 900)
        visible: player.playbackError !== ""
        text: qsTranslate("Vyn", "Lecture impossible") + "\n" + player.playbackError
        color: "white"
        font.pixelSize: 18
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    // A tap or a move shows the controls; a double click toggles full screen; a right click leaves.
    // Buttons take their own clicks; a click where a hidden control is shows the controls and clicks the
    // control too.
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        property real lastX: -1
        property real lastY: -1
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) {
                root.returnToList()
                return
            }
            const hidden = !player.controlsVisible
            player.showControls()
            if (hidden)
                VynFocus.clickThrough(controls, pointer.mapToItem(null, mouse.x, mouse.y))
        }
        onDoubleClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton)
                VynWindow.toggleFullScreen(video)
        }
        onWheel: (wheel) => VynVolume.wheel(wheel.angleDelta.y)
        onPositionChanged: (mouse) => {
            if (mouse.x === lastX && mouse.y === lastY)
                return // hover refreshes without a move
            lastX = mouse.x
            lastY = mouse.y
            player.showControls()
        }
    }

    Text {
        objectName: "vod-subtitle"
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            leftMargin: 80; rightMargin: 80
            bottomMargin: player.controlsVisible ? 142 : 54
        }
        visible: player.subtitleText.trim() !== ""
        enabled: false
        text: player.subtitleText
        color: "white"
        font.pixelSize: 24
        font.bold: true
        lineHeight: 1.25
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        layer.enabled: visible
        layer.effect: DropShadow { radius: 6; samples: 13; color: "black"; horizontalOffset: 0; verticalOffset: 2 }
    }

    // Paused by the user: the sign stays until it plays again, with or without the controls.
    Rectangle {
        objectName: "vod-pause-sign"
        anchors.centerIn: parent
        visible: player.paused
        width: 112
        height: 112
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.55)
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.35)
        VynIcon { anchors.centerIn: parent; name: "pause"; size: 56; color: "white" }
    }

    // The end of a film (again or back to the list), or of an episode (the next one after a countdown
    // that OK skips and Back stops).
    Rectangle {
        id: endPanel
        objectName: "vod-end-panel"
        anchors.centerIn: parent
        visible: player.finished
        width: Math.min(parent.width - 96, Math.max(460, endColumn.implicitWidth + 64))
        height: endColumn.implicitHeight + 56
        radius: 16
        color: VynColors.faultPanel
        border.width: 1
        border.color: VynColors.panelBorder
        Column {
            id: endColumn
            anchors.centerIn: parent
            width: parent.width - 64
            spacing: 18
            Text {
                objectName: "vod-end-title"
                width: parent.width
                text: player.countdown > 0 ? qsTranslate("Vyn", "Épisode suivant dans %1 s").arg(player.countdown)
                                           : qsTranslate("Vyn", "Fin de la lecture")
                color: "white"
                font.pixelSize: 22
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "vod-next-title"
                width: parent.width
                visible: player.countdown > 0
                text: player.nextTitle
                color: VynColors.playerAccent
                font.pixelSize: 17
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                VynDialogButton {
                    objectName: "VYN VOD Next"
                    visible: player.countdown > 0
                    icon: "play"
                    label: qsTranslate("Vyn", "Lire maintenant")
                    action: () => player.playNext()
                }
                VynDialogButton {
                    objectName: "VYN VOD Cancel Next"
                    visible: player.countdown > 0
                    label: qsTranslate("Vyn", "Annuler")
                    action: () => player.cancelNext()
                }
                VynDialogButton {
                    objectName: "VYN VOD Replay"
                    visible: player.countdown === 0
                    icon: "replay30"
                    label: qsTranslate("Vyn", "Revoir")
                    action: () => player.replay()
                }
                VynDialogButton {
                    objectName: "VYN VOD Leave"
                    visible: player.countdown === 0
                    icon: "back"
                    label: qsTranslate("Vyn", "Retour")
                    action: () => root.returnToList()
                }
            }
        }
    }

    Item {
        id: controls
        objectName: "vod-controls"
        anchors.fill: parent
        opacity: player.controlsVisible ? 1 : 0
        // Shown at once (its controls take the focus as they fade in), hidden once faded out.
        visible: player.controlsVisible || opacity > 0
        enabled: player.controlsVisible
        Behavior on opacity { NumberAnimation { duration: 180 } }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 250
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.82) }
            }
        }

        ColumnLayout {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 48; rightMargin: 48; bottomMargin: 28 }
            spacing: 14

            Text {
                objectName: "vod-title"
                Layout.fillWidth: true
                text: player.title
                horizontalAlignment: Text.AlignLeft
                color: "white"
                font.pixelSize: 23
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "vod-kind"
                Layout.fillWidth: true
                text: VynLibrary.settingsRevision, player.kind, player.kindLabel()
                horizontalAlignment: Text.AlignLeft
                color: VynColors.playerAccent
                font.pixelSize: 14
                font.bold: true
            }

            Row {
                objectName: "vod-control-row"
                Layout.alignment: Qt.AlignHCenter
                spacing: 18
                VynPlayerRoundButton {
                    id: back30
                    objectName: "VYN VOD -30"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !player.live
                    icon: "replay30"
                    onActivated: player.seekBy(-30)
                }
                VynPlayerRoundButton {
                    id: playPause
                    objectName: "VYN VOD Play"
                    anchors.verticalCenter: parent.verticalCenter
                    diameter: 64
                    filled: true
                    icon: player.playing ? "pause" : "play"
                    onActivated: player.togglePlayPause()
                }
                VynPlayerRoundButton {
                    id: forward30
                    objectName: "VYN VOD +30"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !player.live
                    icon: "forward30"
                    onActivated: player.seekBy(30)
                }
                Item { width: 40; height: 1 }
                VynPlayerRoundButton {
                    id: subtitles
                    objectName: "VYN VOD Subtitles"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "subtitles"
                    onActivated: player.openTrackDialog(false)
                }
                VynPlayerRoundButton {
                    id: audio
                    objectName: "VYN VOD Audio"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "audio"
                    onActivated: player.openTrackDialog(true)
                }
                VynVolumeControl {
                    id: volume
                    objectName: "VYN VOD Volume"
                    anchors.verticalCenter: parent.verticalCenter
                    onUsed: player.showControls()
                }
            }

            RowLayout {
                objectName: "vod-time-line"
                Layout.fillWidth: true
                spacing: 14
                Text {
                    objectName: "vod-live"
                    visible: player.live
                    text: qsTranslate("Vyn", "EN DIRECT")
                    color: "white"
                    font.pixelSize: 14
                    font.bold: true
                }
                Text {
                    objectName: "vod-position"
                    visible: !player.live
                    text: player.clock(player.positionMs)
                    color: "white"
                    font.pixelSize: 14
                }
                Slider {
                    id: seekBar
                    objectName: "VYN VOD Seek"
                    visible: !player.live
                    Layout.fillWidth: true
                    from: 0
                    to: Math.max(1, player.durationMs)
                    enabled: player.durationMs > 0
                    activeFocusOnTab: true
                    stepSize: 10000
                    live: true
                    // The arrows seek through the state (steps that grow while held), not by the bar's step.
                    Keys.onPressed: (event) => root.handleKey(event)
                    // Follows the position except while the user drags it.
                    Binding on value { value: player.positionMs; when: !seekBar.pressed; restoreMode: Binding.RestoreNone }
                    onPressedChanged: if (!pressed) player.seekTo(Math.round(value))
                    onMoved: { player.showControls(); if (!pressed) player.seekTo(Math.round(value)) }
                    handle: Rectangle {
                        x: seekBar.leftPadding + seekBar.visualPosition * (seekBar.availableWidth - width)
                        y: seekBar.topPadding + seekBar.availableHeight / 2 - height / 2
                        width: seekBar.activeFocus ? 20 : 14
                        height: width
                        radius: width / 2
                        color: seekBar.activeFocus ? "white" : VynColors.playerAccent
                        border.width: seekBar.activeFocus ? 3 : 0
                        border.color: VynColors.playerAccent
                    }
                    background: Rectangle {
                        x: seekBar.leftPadding
                        y: seekBar.topPadding + seekBar.availableHeight / 2 - height / 2
                        width: seekBar.availableWidth
                        height: 4
                        radius: 2
                        color: Qt.rgba(1, 1, 1, 0.28)
                        Rectangle {
                            // From the start edge, which is the right one in a mirrored layout.
                            width: seekBar.position * parent.width
                            x: seekBar.mirrored ? parent.width - width : 0
                            height: parent.height
                            radius: 2
                            color: VynColors.playerAccent
                        }
                    }
                }
                Text {
                    objectName: "vod-duration"
                    visible: !player.live
                    text: player.clock(player.durationMs)
                    color: "white"
                    font.pixelSize: 14
                }
                Item { visible: player.live; Layout.fillWidth: true; height: 1 }
            }
        }
    }

    // Always shown, at the top start corner.
    VynPlayerRoundButton {
        id: returnButton
        objectName: "VYN VOD Return"
        anchors { left: parent.left; top: parent.top; margins: 32 }
        icon: "back"
        onActivated: root.returnToList()
        onActiveFocusChanged: player.setReturnFocused(activeFocus)
        HoverHandler { id: returnHover }
        ToolTip.visible: returnHover.hovered
        ToolTip.text: qsTranslate("Vyn", "Retour à la liste")
    }
}
