pragma ComponentBehavior: Bound
import QtQuick
import Vyn

// The root view that exists before anything is initialised.
Item {
    id: root

    VynStartupState { id: startup }

    // The start-up steps run after this view's first frame is on screen.
    Connections {
        target: root.Window.window
        function onFrameSwapped() { startup.initialize() }
    }

    Rectangle {
        anchors.fill: parent
        visible: !startup.ready
        color: VynColors.startupBackground

        Image {
            anchors.fill: parent
            source: "../assets/images/vyn-splash.png"
            fillMode: Image.PreserveAspectFit
            asynchronous: false
        }

        Text {
            objectName: "startup-failure"
            visible: startup.failed
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      leftMargin: 32; rightMargin: 32; bottomMargin: 24 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "white"
            font.pixelSize: 18
            text: qsTranslate("Vyn", startup.failureText)
        }
    }

    Loader {
        id: app
        objectName: "app-root"
        anchors.fill: parent
        active: startup.ready
        focus: true
        source: "VynPlayerApp.qml"
    }
}
