import QtQuick
import Vyn

// The one transient message at the bottom of a window; a new message replaces the shown one.
Item {
    id: root
    objectName: "vyn-toast"
    anchors.fill: parent
    z: 1000
    enabled: false
    property string text

    function show(message, duration) {
        timer.stop()
        root.text = message
        timer.interval = duration
        box.opacity = 1
        timer.start()
    }

    Timer { id: timer; onTriggered: box.opacity = 0 }
    Rectangle {
        id: box
        objectName: "vyn-toast-box"
        opacity: 0
        visible: opacity > 0
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
        width: Math.min(label.implicitWidth + 44, root.width - 80)
        height: label.implicitHeight + 24
        radius: 10
        color: VynColors.toastBackground
        border.width: 1
        border.color: VynColors.color(0x66D9A928)
        Behavior on opacity { NumberAnimation { duration: 150 } }
        Text {
            id: label
            objectName: "vyn-toast-text"
            anchors.centerIn: parent
            width: parent.width - 44
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.text
            color: VynColors.textBright
            font.pixelSize: 16
        }
    }
}
