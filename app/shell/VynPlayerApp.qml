import QtQuick
import QtQuick.Controls.Basic
import Vyn

// The application root: theme, text direction, the page stack and the periodic catalog check.
Item {
    id: root

    readonly property color accent: VynColors.gold
    readonly property alias stack: pages

    VynPlayerAppState { id: appState; window: root.Window.window }

    Component.onCompleted: {
        VynSections.stack = pages
        VynLauncher.navigator = pages
        VynMediaOpener.pusher = function(url, properties) { return pages.push(url, properties) }
    }
    Connections {
        target: VynLauncher
        function onOpenRequested(media, section) { VynSections.launch(media, section) }
    }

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
        palette.button: VynColors.graphite
        palette.buttonText: "white"
        // A component, so the stack owns the splash and destroys it (and the home drawn beneath it)
        // when the home takes its place.
        initialItem: splashPage
    }
    // The volume's level for a moment after each change, over every page and player.
    VynVolumeIndicator {}

    // After a page was left, the memory it held goes back to the system.
    Connections {
        target: pages
        // A pop without a transition changes only the depth.
        function onDepthChanged() {
            if (!pages.busy)
                appState.pageSettled(pages.depth)
        }
        function onBusyChanged() {
            if (!pages.busy)
                appState.pageSettled(pages.depth)
        }
    }

    Component {
        id: splashPage
        SplashPage {
            onFinished: {
                pages.replace(null, homePage, {}, StackView.Immediate)
                // A launcher request that came during start-up is carried out once the home is on screen.
                VynFrames.afterNextFrame(pages.Window.window, function() { VynLauncher.setReady() })
            }
        }
    }

    Component {
        id: homePage
        VynTvHome {}
    }
}
