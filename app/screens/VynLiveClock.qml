import QtQuick
import Vyn

// The rail's clock (HH:mm).
Text {
    objectName: "rail-clock"
    VynLiveClockState { id: clock }
    text: clock.text
    color: VynColors.textBright
    font.pixelSize: 12
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
}
