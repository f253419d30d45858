import QtQuick
import Vyn

// A large section card of the home: accent frame when focused, golden frame when it is the selected
// card without the focus, a thin dark frame otherwise (same width, so nothing moves).
VynTvAction {
    id: root
    property string title
    property string description
    property string icon
    property bool selected: false
    radius: 14
    height: 156

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.focused ? VynColors.color(0x2ED9A928) : VynColors.color(0xD90A0E12)
        border.width: 2
        border.color: root.focused ? VynColors.accent
                    : root.selected ? VynColors.color(0x80D9A928) : VynColors.color(0xFF202A30)
        Behavior on color { ColorAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }

        VynIcon {
            id: cardIcon
            anchors { left: parent.left; top: parent.top; leftMargin: 18; topMargin: 18 }
            name: root.icon
            size: 38
            color: root.focused || root.selected ? VynColors.accent : VynColors.textSoft
        }
        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18 }
            spacing: 4
            VynLabel {
                french: root.title
                width: parent.width
                color: "white"
                font.pixelSize: 22
                font.weight: Font.Black
                font.letterSpacing: VynLibrary.isRtl ? 0 : 1.5
                elide: Text.ElideRight
            }
            VynLabel {
                french: root.description
                width: parent.width
                color: VynColors.textCaption
                font.pixelSize: 13
                lineHeight: 1.1
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
