import QtQuick
import Vyn

// A button of the playlist page: glyph and label, in a normal, primary or danger style.
Item {
    id: root
    property string label
    property string glyph
    property string style: "normal" // "normal", "primary" or "danger"
    property var action: null
    property var keys: null
    readonly property bool focused: activeFocus
    readonly property bool danger: style === "danger"
    readonly property color focusColor: danger ? VynColors.color(0xAAEF7770) : VynColors.color(0xA6D9A928)
    readonly property color inkColor: danger ? VynColors.color(0xFFFFA29C)
                                             : (focused || style === "primary" ? VynColors.accent : VynColors.textBright)
    height: 46
    width: row.implicitWidth + 40
    activeFocusOnTab: true

    Keys.onPressed: (event) => { if (root.keys) root.keys(event) }
    TapHandler { onTapped: { VynFocus.take(root); if (root.action) root.action() } }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.danger ? VynColors.color(0x332A1010)
                           : root.style === "primary" ? VynColors.color(0x24D9A928) : VynColors.color(0xFF080C0F)
        border.width: root.focused ? (VynLibrary.highFocus ? 3 : 1.6) : 0.8
        border.color: root.focused ? root.focusColor : VynColors.color(0xFF2A3238)
        Behavior on border.width { NumberAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 9
            VynIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.glyph
                size: 18
                color: root.inkColor
            }
            Text {
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                color: root.inkColor
                font.pixelSize: 14
                font.bold: true
                font.letterSpacing: VynLibrary.isRtl ? 0 : 1
            }
        }
    }
}
