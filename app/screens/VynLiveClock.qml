import QtQuick
import Vyn

// The rail's clock (HH:mm).
Text {
    objectName: "rail-clock"
    VynLiveClockState { id: clock }
    text: clock.text
    color: "#E3E5E8"
    font.pixelSize: 12
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
}
