pragma ComponentBehavior: Bound
import QtQuick
import Vyn

// The page after the splash until the home screen with its sections exists.
FocusScope {
    id: root
    objectName: "home-page"
    focus: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#0B0C10" }
            GradientStop { position: 1.0; color: "#030304" }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 18

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            fillMode: Image.PreserveAspectFit
            source: "../assets/images/VYN plat.png"
        }
        VynLabel {
            objectName: "home-welcome"
            anchors.horizontalCenter: parent.horizontalCenter
            french: "BIENVENUE"
            color: "#E8BE62"
            font.pixelSize: 30
            font.letterSpacing: VynLibrary.isRtl ? 0 : 6 // spacing breaks Arabic joining
        }
        VynLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            french: "Votre univers, simplement."
            color: "#E3E5E8"
            font.pixelSize: 20
        }
        VynLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            french: "SIMPLE  •  PUISSANT  •  ÉLÉGANT"
            color: "#8A8D93"
            font.pixelSize: 14
            font.letterSpacing: VynLibrary.isRtl ? 0 : 2
        }
    }
}
