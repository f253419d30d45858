import QtQuick

// The line icons of the players, drawn on a 24-unit grid and tinted.
Canvas {
    id: root
    property string name
    property color color: "white"
    property real size: 24
    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    antialiasing: true

    // Arrows that mean a direction on screen turn round for right-to-left.
    readonly property bool mirrored: LayoutMirroring.enabled
    onMirroredChanged: requestPaint()
    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onSizeChanged: requestPaint()

    function roundRect(ctx, x, y, w, h, r) {
        ctx.beginPath()
        ctx.moveTo(x + r, y)
        ctx.arcTo(x + w, y, x + w, y + h, r)
        ctx.arcTo(x + w, y + h, x, y + h, r)
        ctx.arcTo(x, y + h, x, y, r)
        ctx.arcTo(x, y, x + w, y, r)
        ctx.closePath()
    }

    function circularArrow(ctx, forward, seconds) {
        // Nearly a full turn from the top, backwards for replay, with the head at the start.
        ctx.beginPath()
        const sweep = 5 * Math.PI / 3
        ctx.arc(12, 13, 8, -Math.PI / 2, forward ? -Math.PI / 2 + sweep : -Math.PI / 2 - sweep, !forward)
        ctx.stroke()
        ctx.beginPath()
        const tail = forward ? 9 : 15
        ctx.moveTo(tail, 2)
        ctx.lineTo(12, 5)
        ctx.lineTo(tail, 8)
        ctx.stroke()
        ctx.font = "bold 7px sans-serif"
        ctx.textAlign = "center"
        ctx.textBaseline = "middle"
        ctx.fillText(seconds, 12, 13.5)
    }

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.scale(width / 24, height / 24)
        ctx.strokeStyle = root.color
        ctx.fillStyle = root.color
        ctx.lineWidth = 2
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        switch (root.name) {
        case "back":
            if (root.mirrored) {
                ctx.translate(24, 0)
                ctx.scale(-1, 1)
            }
            ctx.beginPath(); ctx.moveTo(19, 12); ctx.lineTo(5, 12); ctx.stroke()
            ctx.beginPath(); ctx.moveTo(11, 6); ctx.lineTo(5, 12); ctx.lineTo(11, 18); ctx.stroke()
            break
        case "play":
            ctx.beginPath(); ctx.moveTo(8, 5); ctx.lineTo(19, 12); ctx.lineTo(8, 19); ctx.closePath(); ctx.fill()
            break
        case "pause":
            ctx.fillRect(6.5, 5, 4, 14); ctx.fillRect(13.5, 5, 4, 14)
            break
        case "replay":
        case "replay30":
            circularArrow(ctx, false, root.name === "replay30" ? "30" : "10")
            break
        case "forward":
        case "forward30":
            circularArrow(ctx, true, root.name === "forward30" ? "30" : "10")
            break
        case "subtitles":
        case "subtitles-off":
            roundRect(ctx, 3, 5, 18, 14, 2.5); ctx.stroke()
            ctx.beginPath(); ctx.moveTo(7, 11); ctx.lineTo(12, 11); ctx.moveTo(14.5, 11); ctx.lineTo(17, 11)
            ctx.moveTo(7, 15); ctx.lineTo(9.5, 15); ctx.moveTo(12, 15); ctx.lineTo(17, 15); ctx.stroke()
            if (root.name === "subtitles-off") {
                ctx.beginPath(); ctx.moveTo(3, 3); ctx.lineTo(21, 21); ctx.stroke()
            }
            break
        case "cc":
            roundRect(ctx, 3, 5, 18, 14, 2.5); ctx.stroke()
            ctx.font = "bold 8px sans-serif"
            ctx.textAlign = "center"
            ctx.textBaseline = "middle"
            ctx.fillText("CC", 12, 12.5)
            break
        case "audio":
            ctx.beginPath(); ctx.moveTo(4, 9.5); ctx.lineTo(8, 9.5); ctx.lineTo(13, 5); ctx.lineTo(13, 19)
            ctx.lineTo(8, 14.5); ctx.lineTo(4, 14.5); ctx.closePath(); ctx.fill()
            ctx.beginPath(); ctx.arc(13, 12, 4, -Math.PI / 3, Math.PI / 3); ctx.stroke()
            ctx.beginPath(); ctx.arc(13, 12, 8, -Math.PI / 3, Math.PI / 3); ctx.stroke()
            break
        case "settings":
            ctx.beginPath(); ctx.arc(12, 12, 3, 0, 2 * Math.PI); ctx.stroke()
            for (let i = 0; i < 8; ++i) {
                const a = i * Math.PI / 4
                ctx.beginPath()
                ctx.moveTo(12 + 6 * Math.cos(a), 12 + 6 * Math.sin(a))
                ctx.lineTo(12 + 9 * Math.cos(a), 12 + 9 * Math.sin(a))
                ctx.stroke()
            }
            ctx.beginPath(); ctx.arc(12, 12, 6, 0, 2 * Math.PI); ctx.stroke()
            break
        case "picture":
            roundRect(ctx, 2.5, 5, 19, 14, 2); ctx.stroke()
            ctx.beginPath(); ctx.moveTo(6, 11); ctx.lineTo(6, 8.5); ctx.lineTo(8.5, 8.5)
            ctx.moveTo(18, 13); ctx.lineTo(18, 15.5); ctx.lineTo(15.5, 15.5); ctx.stroke()
            break
        case "check-circle":
            ctx.beginPath(); ctx.arc(12, 12, 9, 0, 2 * Math.PI); ctx.fill()
            ctx.strokeStyle = "#111416"
            ctx.beginPath(); ctx.moveTo(7.5, 12.5); ctx.lineTo(10.5, 15.5); ctx.lineTo(16.5, 9); ctx.stroke()
            break
        case "chevron":
            ctx.beginPath()
            if (root.mirrored) {
                ctx.moveTo(14, 6); ctx.lineTo(8, 12); ctx.lineTo(14, 18)
            } else {
                ctx.moveTo(10, 6); ctx.lineTo(16, 12); ctx.lineTo(10, 18)
            }
            ctx.stroke()
            break
        case "up":
            ctx.beginPath(); ctx.moveTo(6, 15); ctx.lineTo(12, 9); ctx.lineTo(18, 15); ctx.stroke()
            break
        case "down":
            ctx.beginPath(); ctx.moveTo(6, 9); ctx.lineTo(12, 15); ctx.lineTo(18, 9); ctx.stroke()
            break
        }
    }
}
