import QtQuick
import Vyn

// A speaker, with sound waves or crossed out when muted; drawn, so it needs no picture.
Canvas {
    id: root
    property real size: 24
    property bool muted: false
    property color color: "white"
    width: size
    height: size
    onMutedChanged: requestPaint()
    onColorChanged: requestPaint()
    onPaint: {
        const c = getContext("2d")
        const s = root.size
        c.reset()
        c.fillStyle = root.color
        c.strokeStyle = root.color
        c.lineWidth = Math.max(1.5, s / 12)
        c.lineCap = "round"
        c.beginPath()
        c.moveTo(s * 0.08, s * 0.36)
        c.lineTo(s * 0.28, s * 0.36)
        c.lineTo(s * 0.52, s * 0.14)
        c.lineTo(s * 0.52, s * 0.86)
        c.lineTo(s * 0.28, s * 0.64)
        c.lineTo(s * 0.08, s * 0.64)
        c.closePath()
        c.fill()
        c.beginPath()
        if (root.muted) {
            c.moveTo(s * 0.66, s * 0.36); c.lineTo(s * 0.92, s * 0.64)
            c.moveTo(s * 0.92, s * 0.36); c.lineTo(s * 0.66, s * 0.64)
        } else {
            c.arc(s * 0.52, s * 0.5, s * 0.2, -Math.PI / 4, Math.PI / 4)
            c.moveTo(s * 0.52 + s * 0.36 * Math.cos(-Math.PI / 4), s * 0.5 + s * 0.36 * Math.sin(-Math.PI / 4))
            c.arc(s * 0.52, s * 0.5, s * 0.36, -Math.PI / 4, Math.PI / 4)
        }
        c.stroke()
    }
}
