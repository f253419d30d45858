import QtQuick

// The line glyphs of the playlist page that the icon set lacks, drawn at any size in one colour.
Canvas {
    id: root
    property string name
    property color color: "white"
    property real size: 18
    width: size
    height: size
    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onSizeChanged: requestPaint()

    onPaint: {
        const c = getContext("2d")
        c.reset()
        const s = root.size / 24 // drawn on a 24-unit grid
        c.scale(s, s)
        c.strokeStyle = root.color
        c.fillStyle = root.color
        c.lineWidth = 2
        c.lineCap = "round"
        c.lineJoin = "round"
        c.beginPath()
        switch (root.name) {
        case "back":
            c.moveTo(19, 12); c.lineTo(5, 12)
            c.moveTo(11, 6); c.lineTo(5, 12); c.lineTo(11, 18)
            break
        case "eye":
        case "eye-off":
            c.moveTo(2, 12); c.quadraticCurveTo(12, 2, 22, 12); c.quadraticCurveTo(12, 22, 2, 12)
            c.moveTo(15, 12); c.arc(12, 12, 3, 0, 2 * Math.PI)
            if (root.name === "eye-off") { c.moveTo(4, 3); c.lineTo(20, 21) }
            break
        case "user":
            c.moveTo(16, 8); c.arc(12, 8, 4, 0, 2 * Math.PI)
            c.moveTo(4, 21); c.quadraticCurveTo(4, 14, 12, 14); c.quadraticCurveTo(20, 14, 20, 21)
            break
        case "server":
            c.rect(3, 4, 18, 7); c.rect(3, 13, 18, 7)
            c.moveTo(7, 7.5); c.lineTo(8, 7.5); c.moveTo(7, 16.5); c.lineTo(8, 16.5)
            break
        case "link":
            c.moveTo(10, 14); c.lineTo(14, 10)
            c.moveTo(9, 11); c.lineTo(6.5, 13.5); c.arc(9, 17.5, 4, 1.25 * Math.PI, 0.25 * Math.PI, true)
            c.moveTo(15, 13); c.lineTo(17.5, 10.5); c.arc(15, 6.5, 4, 0.25 * Math.PI, 1.25 * Math.PI, true)
            break
        case "tag":
            c.moveTo(3, 3); c.lineTo(12, 3); c.lineTo(21, 12); c.lineTo(12, 21); c.lineTo(3, 12); c.closePath()
            c.moveTo(9, 7.5); c.arc(7.5, 7.5, 1.5, 0, 2 * Math.PI)
            break
        case "key":
            c.moveTo(11, 12); c.arc(7, 12, 4, 0, 2 * Math.PI)
            c.moveTo(11, 12); c.lineTo(21, 12); c.moveTo(17, 12); c.lineTo(17, 16); c.moveTo(20, 12); c.lineTo(20, 15)
            break
        case "trash":
            c.moveTo(4, 6); c.lineTo(20, 6); c.moveTo(9, 6); c.lineTo(9, 3); c.lineTo(15, 3); c.lineTo(15, 6)
            c.moveTo(6, 6); c.lineTo(7, 21); c.lineTo(17, 21); c.lineTo(18, 6)
            c.moveTo(10, 10); c.lineTo(10, 17); c.moveTo(14, 10); c.lineTo(14, 17)
            break
        case "save":
            c.moveTo(4, 4); c.lineTo(17, 4); c.lineTo(20, 7); c.lineTo(20, 20); c.lineTo(4, 20); c.closePath()
            c.moveTo(8, 4); c.lineTo(8, 9); c.lineTo(15, 9); c.lineTo(15, 4)
            c.rect(8, 13, 8, 7)
            break
        case "bolt":
            c.moveTo(13, 2); c.lineTo(5, 14); c.lineTo(12, 14); c.lineTo(11, 22); c.lineTo(19, 10); c.lineTo(12, 10)
            c.closePath()
            break
        }
        c.stroke()
    }
}
