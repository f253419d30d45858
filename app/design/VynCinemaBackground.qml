import QtQuick
import Vyn

// The home's background: the landscape layer and four slowly swinging beams of the accent. The beams
// move only while `shown` (the page is on top), the "Animations" setting is on, the desktop does not
// ask for fewer animations and the window is in the foreground; stopped, they stay where they stood.
Item {
    id: root
    property bool shown: true
    readonly property alias beams: beams
    enabled: false

    VynLandscapeBackground { id: landscape; anchors.fill: parent; cinema: true }
    VynCinemaBeams {
        id: beams
        objectName: "cinema-beams"
        anchors.fill: parent
        clip: true
        animate: root.shown && VynLibrary.homeAnimations && !VynMotion.reduced
        beamOpacity: landscape.family === "landscape" ? 0.06 : landscape.family === "glass" ? 0.04 : 0.23
    }
}
