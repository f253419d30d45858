import QtQuick
import Vyn

// The brand written as the logo followed by a suffix, taking exactly the room of the text
// "VYN PLAYER" + suffix in the given font.
Item {
    id: root
    property string suffix
    property font font: Qt.font({ pixelSize: 15 })
    property color color: VynColors.textSoft

    TextMetrics { id: brand; font: root.font; text: "VYN PLAYER" }
    TextMetrics { id: whole; font: root.font; text: "VYN PLAYER" + root.suffix }

    implicitWidth: whole.advanceWidth
    implicitHeight: whole.height
    width: implicitWidth
    height: implicitHeight

    Row {
        VynLogo { width: brand.advanceWidth; height: whole.height }
        Text {
            visible: root.suffix !== ""
            width: Math.max(0, root.width - brand.advanceWidth)
            height: whole.height
            verticalAlignment: Text.AlignVCenter
            text: root.suffix
            font: root.font
            color: root.color
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
