import QtQuick
import QtQuick.Controls.Basic
import Vyn

// The thin bar of a list or grid (`ScrollBar.vertical: VynScrollBar {}`): shown while the view moves,
// by keys, wheel or drag, and while the pointer is on it; it can be dragged. Setting it also gives
// the view the wheel step of VynList (a third of the view per notch).
ScrollBar {
    id: bar
    objectName: parent && parent.objectName !== "" ? parent.objectName + "-scrollbar" : ""
    readonly property var behaviour: parent ? parent.VynList : null
    readonly property bool shown: (bar.behaviour && bar.behaviour.scrolling) || bar.hovered || bar.pressed
    policy: ScrollBar.AsNeeded
    padding: 2
    minimumSize: 0.04
    contentItem: Rectangle {
        implicitWidth: bar.hovered || bar.pressed ? 8 : 4
        implicitHeight: implicitWidth
        radius: width / 2
        color: bar.pressed ? VynColors.accent : Qt.rgba(1, 1, 1, 0.42)
        opacity: bar.shown && bar.size < 1 ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: bar.shown ? 80 : 400 } }
    }
    background: null
}
