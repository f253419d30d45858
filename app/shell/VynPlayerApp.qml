import QtQuick
import QtQuick.Controls.Basic
import Vyn

// The application root: theme, text direction, the page stack and the periodic catalog check.
Item {
    id: root

    readonly property color accent: "#E8BE62"
    readonly property alias stack: pages

    VynPlayerAppState { id: appState }

    LayoutMirroring.enabled: VynLibrary.isRtl
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: VynLibrary.background
    }

    StackView {
        id: pages
        objectName: "page-stack"
        anchors.fill: parent
        focus: true
        palette.highlight: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, VynLibrary.highFocus ? 0.52 : 0.2)
        palette.highlightedText: root.accent
        palette.window: VynLibrary.background
        palette.windowText: "white"
        palette.text: "white"
        palette.button: "#17191C"
        palette.buttonText: "white"
        initialItem: SplashPage {
            onFinished: pages.replace(null, homePage, {}, StackView.Immediate)
        }
    }

    Component {
        id: homePage
        VynPlainHome {}
    }
}
