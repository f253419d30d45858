import QtQuick
import QtQuick.Shapes
import Vyn

// First page of the stack: 1.2 s of progress, then a short fade over the home screen built beneath it.
Item {
    id: root
    objectName: "splash-page"

    signal finished()

    VynSplashState {
        id: splash
        onFinished: root.finished()
    }

    Component.onCompleted: {
        logoPreload.source = "../assets/images/VYN plat.png"
        splash.logoRequested()
    }

    // Decoded now so the home logo is ready when the splash fades.
    Image { id: logoPreload; visible: false; asynchronous: true }

    // Keys and clicks during the fade would act on this home, which the real one then replaces: it is
    // only a picture of the home, and the splash keeps the keys until the hand-over.
    Loader {
        objectName: "splash-home"
        anchors.fill: parent
        active: splash.homeShown
        enabled: false
        sourceComponent: VynTvHome {}
    }
    focus: true
    Keys.onPressed: (event) => { event.accepted = true }

    Item {
        id: layer
        anchors.fill: parent
        enabled: !splash.homeShown // lets input through once the home is beneath

        readonly property real eased: {
            const t = splash.exitProgress
            return t < 0.5 ? 4 * t * t * t : 1 - Math.pow(-2 * t + 2, 3) / 2
        }
        opacity: Math.max(0, Math.min(1, 1 - 0.94 * eased))
        scale: 1 + 0.012 * eased

        VynPremiumBackground {
            anchors.fill: parent
            intensity: 1.15
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 175
            gradient: Gradient {
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 1.0; color: VynColors.splashShade }
            }
        }

        Image {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -40
            width: Math.min(parent.width * 0.42, 520)
            fillMode: Image.PreserveAspectFit
            source: "../assets/images/VYN plat.png"
        }

        Text {
            objectName: "splash-version"
            anchors { left: parent.left; top: parent.top; leftMargin: 28; topMargin: 22 }
            color: VynColors.textSoft
            font.pixelSize: 15
            font.letterSpacing: 1.5
            text: "VYN" + " v" + splash.version
        }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 82 }
            spacing: 12

            Shape {
                id: ring
                objectName: "splash-progress"
                readonly property real value: splash.progress
                anchors.horizontalCenter: parent.horizontalCenter
                width: 44; height: 44
                ShapePath {
                    strokeColor: VynColors.splashTrack; strokeWidth: 4; fillColor: "transparent"
                    PathAngleArc { centerX: 22; centerY: 22; radiusX: 19; radiusY: 19; startAngle: 0; sweepAngle: 360 }
                }
                ShapePath {
                    strokeColor: VynColors.splashArc; strokeWidth: 4; fillColor: "transparent"; capStyle: ShapePath.RoundCap
                    PathAngleArc { centerX: 22; centerY: 22; radiusX: 19; radiusY: 19; startAngle: -90; sweepAngle: 360 * ring.value }
                }
            }

            VynLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                french: QT_TRANSLATE_NOOP("Vyn", "Chargement…")
                color: VynColors.splashText
                font.pixelSize: 16
            }
        }

        VynLabel {
            objectName: "splash-disclaimer"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      leftMargin: 250; rightMargin: 250; bottomMargin: 18 }
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            elide: Text.ElideRight
            french: QT_TRANSLATE_NOOP("Vyn", "VYN Player ne fournit aucune liste de lecture ni aucun contenu multimédia.")
            color: VynColors.textMuted
            font.pixelSize: 13
        }

        Rectangle {
            anchors.fill: parent
            color: VynColors.splashBackground
            visible: splash.exitProgress > 0.55
            opacity: Math.max(0, Math.min(0.16, (layer.eased - 0.55) / 0.45))
        }
    }
}
