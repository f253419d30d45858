pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Qt5Compat.GraphicalEffects
import Vyn

// A live channel on the whole window. The opener lends its session's controller and a zap handle;
// the state object decides, this view draws and forwards keys and pointer input.
FocusScope {
    id: root
    objectName: "fullscreen-player"
    readonly property bool vynFocusRoot: true

    property PlayerController controller
    property string title
    property VynLiveSession session
    property VynLiveZap zapper
    readonly property alias playerState: player

    // Popups of the window (dialogs) live on this layer.
    readonly property Item overlayLayer: T.Overlay.overlay
    // The control that opened a dialog gets the focus back when it closes.
    property Item focusBeforeDialog: null

    function close() {
        const view = root.StackView.view
        if (view && view.currentItem === root)
            view.pop()
    }
    function buttonNamed(name) {
        switch (name) {
        case "player-back-seek": return replay
        case "player-play-pause": return playPause
        case "player-forward-seek": return forward
        case "player-volume": return volume
        case "player-subtitles": return subtitles
        case "player-audio": return audio
        case "player-settings": return settings
        case "player-back": return back
        }
        return null
    }
    function focusedName() {
        const item = root.Window.activeFocusItem
        return item && root.buttonNamed(item.objectName) === item ? item.objectName : pageFocus.objectName
    }
    function focusByName(name) {
        const target = root.buttonNamed(name)
        if (target)
            target.forceActiveFocus()
        else
            pageFocus.forceActiveFocus()
    }
    function openDialog(fromButton, open) {
        root.focusBeforeDialog = fromButton
        open()
    }

    VynFullscreenPlayerState {
        id: player
        view: root
        topmost: !root.StackView.view || root.StackView.status === StackView.Active
        dialogOpen: root.overlayLayer ? root.overlayLayer.visibleChildren.length > 0 : false
        onPageFocusRequested: pageFocus.forceActiveFocus()
        onCloseRequested: root.close()
        onControlsVisibleChanged: {
            if (!player.controlsVisible && controls.activeFocus)
                pageFocus.forceActiveFocus()
        }
        onDialogOpenChanged: {
            if (!player.dialogOpen && root.focusBeforeDialog && player.topmost) {
                root.focusBeforeDialog.forceActiveFocus()
                root.focusBeforeDialog = null
            }
        }
    }

    Component.onCompleted: {
        player.controller = root.controller
        player.title = root.title
        player.session = root.session
        player.zapper = root.zapper
        player.start()
        pageFocus.forceActiveFocus()
    }
    // Back on top (a page above was closed): the page takes the keys again, unless a dialog has them.
    StackView.onActivated: if (!root.activeFocus && !player.dialogOpen) pageFocus.forceActiveFocus()
    StackView.onRemoved: player.end()
    Component.onDestruction: player.end()

    LayoutMirroring.enabled: VynLibrary.isRtl
    LayoutMirroring.childrenInherit: true

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
            event.accepted = true
            root.close()
            return
        }
        if (VynVolume.key(event.key, event.text)) {
            event.accepted = true
            return
        }
        const result = player.key(event.key, event.text, event.isAutoRepeat, root.focusedName(), VynLibrary.isRtl)
        if (result.focus !== "")
            root.focusByName(result.focus)
        if (result.handled) {
            event.accepted = true
            return
        }
        if (VynFocus.move(event.key, root)) {
            event.accepted = true
            player.showControls(true)
        }
    }

    VynPlayPauseKey {
        page: root
        enabled: player.topmost
        onActivated: player.togglePlayPause()
    }

    // The page's own focus: keys land here while no button has the focus.
    Item { id: pageFocus; objectName: "vyn-fullscreen-player"; focus: true }

    Rectangle { anchors.fill: parent; color: "black" }

    VynVideoView {
        id: video
        objectName: "fullscreen-video"
        anchors.fill: parent
        controller: player.controller
        fit: player.fit
    }

    BusyIndicator {
        objectName: "player-spinner"
        anchors.centerIn: parent
        running: player.opening
        visible: running
    }

    // The picture stands still while the session brings the channel back: said over it, whatever
    // the controls show.
    Rectangle {
        objectName: "player-reconnecting"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 56 }
        visible: player.reconnecting && player.errorText === ""
        width: reconnectingRow.implicitWidth + 44
        height: reconnectingRow.implicitHeight + 24
        radius: height / 2
        color: VynColors.faultPanel
        border.width: 1
        border.color: VynColors.panelBorder
        Row {
            id: reconnectingRow
            anchors.centerIn: parent
            spacing: 12
            Rectangle { width: 10; height: 10; radius: 5; color: VynColors.reconnecting
                        anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "player-reconnecting-text"
                text: qsTranslate("Vyn", "Reconnexion…")
                color: "white"
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    // No source plays: the notice and its cause on a dark panel, readable over a bright frozen frame.
    Rectangle {
        objectName: "player-error-panel"
        anchors.centerIn: parent
        visible: player.errorText !== ""
        width: Math.min(parent.width - 120, 900)
        height: errorColumn.implicitHeight + 48
        radius: 16
        color: VynColors.faultPanel
        border.width: 1
        border.color: VynColors.panelBorder
        Column {
            id: errorColumn
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 32 }
            spacing: 10
            Text {
                objectName: "player-error"
                width: parent.width
                text: qsTranslate("Vyn", player.errorText)
                color: "white"
                font.pixelSize: 22
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "player-error-reason"
                width: parent.width
                visible: text !== ""
                text: player.failureText === "" ? "" : qsTranslate("Vyn", player.failureText)
                color: VynColors.reconnecting
                font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }

    // Tap toggles the controls; moving the mouse shows them; a double click toggles full screen. Buttons
    // take their own clicks; a click where a hidden button is shows the controls and clicks the button too.
    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        property real lastX: -1
        property real lastY: -1
        onClicked: (mouse) => {
            const hidden = !player.controlsVisible
            player.toggleControls()
            if (hidden)
                VynFocus.clickThrough(controls, pointer.mapToItem(null, mouse.x, mouse.y))
        }
        onDoubleClicked: VynWindow.toggleFullScreen(pointer)
        onWheel: (wheel) => VynVolume.wheel(wheel.angleDelta.y)
        onPositionChanged: (mouse) => {
            if (mouse.x === lastX && mouse.y === lastY)
                return // hover refreshes without a move
            lastX = mouse.x
            lastY = mouse.y
            player.showControls(true)
        }
    }

    Text {
        id: subtitleLine
        objectName: "player-subtitle"
        // Cues from the host's subtitle channel; the engine's own subtitles are drawn by the video view.
        readonly property string line: player.subtitleText
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            leftMargin: 60; rightMargin: 60
            bottomMargin: player.controlsVisible ? 150 : 45
        }
        visible: line !== ""
        enabled: false
        text: line
        color: "white"
        font.pixelSize: 24
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        layer.enabled: visible
        layer.effect: DropShadow { radius: 6; samples: 13; color: "black"; horizontalOffset: 0; verticalOffset: 2 }
    }

    Item {
        id: controls
        objectName: "player-controls"
        anchors.fill: parent
        opacity: player.controlsVisible ? 1 : 0
        // Shown controls take input from the start of their fade-in.
        visible: opacity > 0 || player.controlsVisible
        enabled: player.controlsVisible
        Behavior on opacity { NumberAnimation { duration: 180 } }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 170
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.75) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 230
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.8) }
            }
        }

        RowLayout {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 40 }
            spacing: 18
            VynPlayerRoundButton {
                id: back
                objectName: "player-back"
                icon: "back"
                onActivated: root.close()
            }
            Column {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "player-title"
                    width: parent.width
                    text: player.title
                    horizontalAlignment: Text.AlignLeft // mirrored for right-to-left, whatever the title's script
                    color: "white"
                    font.pixelSize: 26
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                // The kind word says "EN DIRECT" too: with a session, only while a verified source plays.
                Text {
                    objectName: "player-kind"
                    visible: !root.session || player.onAir
                    width: parent.width
                    text: VynLibrary.settingsRevision, player.kindLabel()
                    horizontalAlignment: Text.AlignLeft
                    color: VynColors.playerAccent
                    font.pixelSize: 15
                    font.bold: true
                }
            }
        }

        Text {
            objectName: "player-technical-info"
            anchors { left: parent.left; top: topBar.bottom; leftMargin: 40; topMargin: 14 }
            visible: text !== ""
            text: player.technicalInfo
            color: Qt.rgba(1, 1, 1, 0.55)
            font.pixelSize: 13
        }

        ColumnLayout {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 40; rightMargin: 40; bottomMargin: 32 }
            spacing: 20

            VynGuideNowNextView {
                objectName: "player-guide"
                Layout.fillWidth: true
                Layout.maximumWidth: 720
                session: root.session
                titleSize: 18
                backdrop: true
            }

            RowLayout {
                objectName: "player-live-line"
                Layout.fillWidth: true
                spacing: 12
                // "EN DIRECT" only once a source was verified; a channel that stands still says it reconnects.
                Rectangle {
                    visible: player.onAir || player.reconnecting
                    width: 10; height: 10; radius: 5
                    color: player.onAir ? VynColors.onAir : VynColors.reconnecting
                }
                Text {
                    objectName: "player-live-status"
                    text: player.onAir ? qsTranslate("Vyn", "EN DIRECT") : player.reconnecting ? qsTranslate("Vyn", "Reconnexion…") : ""
                    color: "white"; font.pixelSize: 14; font.bold: true
                }
                Rectangle { Layout.fillWidth: true; height: 3; radius: 1.5; color: Qt.rgba(1, 1, 1, 0.3) }
                Text { visible: !root.session || player.onAir; text: qsTranslate("Vyn", "DIRECT")
                       color: Qt.rgba(1, 1, 1, 0.75); font.pixelSize: 14; font.bold: true }
            }

            Text {
                objectName: "player-hint"
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("Vyn", "CH+ / CH−  ou  Page ↑ / Page ↓  Changer de chaîne")
                color: Qt.rgba(1, 1, 1, 0.6) // over a moving picture, brighter than a dialog's footer
                font.pixelSize: 12
                font.letterSpacing: VynLibrary.isRtl ? 0 : 0.3
            }

            RowLayout {
                objectName: "player-control-row"
                Layout.fillWidth: true
                spacing: 18
                VynPlayerRoundButton {
                    id: replay
                    objectName: "player-back-seek"
                    icon: "replay"
                    onActivated: player.seekBy(-10)
                }
                VynPlayerRoundButton {
                    id: playPause
                    objectName: "player-play-pause"
                    diameter: 64
                    filled: true
                    icon: player.playing ? "pause" : "play"
                    onActivated: player.togglePlayPause()
                }
                VynPlayerRoundButton {
                    id: forward
                    objectName: "player-forward-seek"
                    icon: "forward"
                    onActivated: player.seekBy(10)
                }
                VynVolumeControl {
                    id: volume
                    objectName: "player-volume"
                    onUsed: player.showControls(true)
                }
                Item { Layout.fillWidth: true; height: 1 }
                VynPlayerRoundButton {
                    id: subtitles
                    objectName: "player-subtitles"
                    icon: "subtitles"
                    onActivated: root.openDialog(subtitles, () => player.openTrackDialog(false))
                }
                VynPlayerRoundButton {
                    id: audio
                    objectName: "player-audio"
                    icon: "audio"
                    onActivated: root.openDialog(audio, () => player.openTrackDialog(true))
                }
                VynPlayerRoundButton {
                    id: settings
                    objectName: "player-settings"
                    icon: "settings"
                    onActivated: root.openDialog(settings, () => player.openPictureFormat())
                }
            }
        }
    }
}
