import QtQuick
import Vyn

// A selectable tile of the playlist page: icon, title and subtitle; tinted when it is the current type.
Item {
    id: root
    property string title
    property string subtitle
    property string icon
    property string glyph
    property bool selected: false
    property var action: null
    // The page's key handler (the fixed moves), given the key event.
    property var keys: null
    readonly property bool focused: activeFocus
    readonly property color frame: focused ? VynColors.accent
                                           : (selected ? VynColors.color(0x66D9A928) : VynColors.color(0xFF2A3238))
    height: 76
    activeFocusOnTab: true

    Keys.onPressed: (event) => { if (root.keys) root.keys(event) }
    TapHandler { onTapped: { VynFocus.take(root); if (root.action) root.action() } }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.selected ? VynColors.color(0x24D9A928) : VynColors.color(0xFF070A0D)
        border.width: root.focused ? (VynLibrary.highFocus ? 3 : 1.6) : (root.selected ? 1.6 : 0.8)
        border.color: root.frame
        Behavior on color { ColorAnimation { duration: 120 } }
        Behavior on border.width { NumberAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }

        Row {
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            spacing: 14
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 40; height: 40; radius: 10
                color: root.selected ? VynColors.color(0x33D9A928) : VynColors.color(0xFF10161B)
                VynIcon {
                    anchors.centerIn: parent
                    name: root.icon !== "" ? root.icon : root.glyph
                    visible: name !== ""
                    size: 22
                    color: root.selected || root.focused ? VynColors.accent : VynColors.textSoft
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    objectName: "type-title"
                    text: qsTranslate("Vyn", root.title)
                    color: root.selected || root.focused ? VynColors.accent : VynColors.textBright
                    font.pixelSize: 16
                    font.weight: Font.Black
                    font.letterSpacing: VynLibrary.isRtl ? 0 : 1
                }
                Text {
                    text: qsTranslate("Vyn", root.subtitle)
                    color: VynColors.textMuted
                    font.pixelSize: 13
                }
            }
        }
        VynIcon {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            visible: root.selected
            name: "check"
            size: 18
            color: VynColors.accent
        }
    }
}
