import QtQuick
import Vyn

// The players' volume control: a speaker and the level as a bar. While it has the focus, Up and Down
// change the level by one step (as a slider does) and OK mutes; the arrows across leave it like any
// button of the row. A click on the speaker mutes, a click or a drag on the bar sets the level, the
// wheel over it steps.
Item {
    id: root
    property real diameter: 50
    readonly property bool focused: activeFocus
    // Each use by the keys, the mouse or the wheel: a player keeps its controls on screen meanwhile.
    signal used()
    property int barLength: 96

    implicitWidth: diameter + 10 + barLength + 12
    implicitHeight: diameter
    activeFocusOnTab: true

    VynFocusHalo { anchors.fill: frame; shown: root.focused; radius: root.diameter / 2 }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: height / 2
        color: root.focused ? Qt.rgba(1, 1, 1, 0.22) : Qt.rgba(0, 0, 0, 0.45)
        border.width: root.focused ? 3 : 1
        border.color: root.focused ? VynColors.playerAccent : Qt.rgba(1, 1, 1, 0.25)
    }
    VynVolumeSpeaker {
        id: speaker
        objectName: "volume-speaker"
        anchors { left: parent.left; leftMargin: (root.diameter - width) / 2; verticalCenter: parent.verticalCenter }
        size: root.diameter * 0.5
        muted: VynVolume.muted
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: { root.forceActiveFocus(); VynVolume.toggleMute(); root.used() }
        }
    }
    Item {
        id: bar
        objectName: "volume-bar"
        anchors { left: parent.left; leftMargin: root.diameter + 4; verticalCenter: parent.verticalCenter }
        width: root.barLength
        height: root.diameter
        Rectangle {
            id: track
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 6
            radius: 3
            color: Qt.rgba(1, 1, 1, 0.3)
            Rectangle {
                // Drawn from the leading edge, which is the right one for right-to-left.
                x: root.LayoutMirroring.enabled ? parent.width - width : 0
                width: parent.width * VynVolume.heard / 100
                height: parent.height
                radius: 3
                color: VynVolume.muted ? Qt.rgba(1, 1, 1, 0.5) : VynColors.playerAccent
            }
        }
        MouseArea {
            anchors.fill: parent
            function levelAt(x) {
                const share = Math.max(0, Math.min(1, x / width))
                return Math.round((root.LayoutMirroring.enabled ? 1 - share : share) * 100)
            }
            onPressed: (mouse) => {
                root.forceActiveFocus()
                VynVolume.setLevel(levelAt(mouse.x))
                VynVolume.muted = false
                root.used()
            }
            onPositionChanged: (mouse) => { if (pressed) { VynVolume.setLevel(levelAt(mouse.x)); root.used() } }
        }
    }
    // The wheel over the control steps too, as over the picture.
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: (event) => { VynVolume.wheel(event.angleDelta.y); root.used() }
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            event.accepted = true
            VynVolume.stepBy(event.key === Qt.Key_Up ? 1 : -1)
        } else if (VynKeys.isActivate(event.key)) {
            event.accepted = true
            if (!event.isAutoRepeat)
                VynVolume.toggleMute()
        } else if (VynVolume.key(event.key, event.text)) {
            event.accepted = true // + - M here too, on the pages where M would otherwise jump in a list
        }
        if (event.accepted)
            root.used()
    }
}
