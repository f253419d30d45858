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
    function controlNamed(name) {
        switch (name) {
        case "VYN VOD -30": return back30
        case "VYN VOD Play": return playPause
        case "VYN VOD +30": return forward30
        case "VYN VOD Subtitles": return subtitles
        case "VYN VOD Audio": return audio
        case "VYN VOD Volume": return volume
        case "VYN VOD Return": return returnButton
        case "VYN VOD Seek": return seekBar
        }
        return null
    }
    function focusedName() {
        const item = root.Window.activeFocusItem
        return item && root.controlNamed(item.objectName) === item ? item.objectName : pageFocus.objectName
    }
    function focusByName(name) {
        const target = root.controlNamed(name)
        if (target && target.visible)
            target.forceActiveFocus()
        else
            pageFocus.forceActiveFocus()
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
        player.start()
        pageFocus.forceActiveFocus()
    }
    StackView.onRemoved: player.end()
    Component.onDestruction: player.end()
    StackView.onActivated: if (!root.activeFocus) pageFocus.forceActiveFocus()

    LayoutMirroring.enabled: VynLibrary.isRtl
    LayoutMirroring.childrenInherit: true

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
            event.accepted = true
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
        if (VynFocus.move(event.key, root)) {
            event.accepted = true
            player.showControls()
        }
    }

    // The page's own focus: keys land here while no control has the focus.
    Item { id: pageFocus; objectName: "VYN VOD Player"; focus: true }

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

    // A tap or a move shows the controls; a right click leaves. Buttons take their own clicks.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        property real lastX: -1
        property real lastY: -1
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton)
                root.returnToList()
            else
                player.showControls()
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

    Item {
        id: controls
        objectName: "vod-controls"
        anchors.fill: parent
        opacity: player.controlsVisible ? 1 : 0
        visible: opacity > 0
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
