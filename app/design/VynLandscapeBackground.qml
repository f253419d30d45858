import QtQuick
import Vyn

// The landscape layer behind every page: the theme family's picture (or gradient) under a dark veil.
// A picture that cannot be loaded leaves a solid dark panel. The layer never changes once loaded: it is
// drawn into one texture, so each frame of the page costs one full-screen pass instead of three.
Item {
    id: root
    property bool cinema: false
    readonly property string theme: VynLibrary.theme
    readonly property string family: {
        if (["orbital", "snow-chalet", "vintage-cinema", "tokyo-night", "manor-library"].indexOf(theme) >= 0)
            return "landscape"
        if (["liquid-glass", "glass-frost", "glass-gold"].indexOf(theme) >= 0)
            return "glass"
        if (["bleu", "rouge", "vert", "gris", "rose", "violet", "orange", "ivoire"].indexOf(theme) >= 0)
            return "colour"
        return "others"
    }
    property url picture: family === "others" ? "../assets/images/cinema-haze.png"
                                              : "../assets/images/landscape-eclipse.png"
    enabled: false
    layer.enabled: width > 0 && height > 0

    Rectangle { anchors.fill: parent; color: VynColors.landscapeBase; visible: root.family !== "glass" && photo.status !== Image.Ready }
    Image {
        id: photo
        anchors.fill: parent
        visible: root.family !== "glass" && status === Image.Ready
        source: root.family !== "glass" ? root.picture : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
        cache: true
    }
    Rectangle {
        anchors.fill: parent
        visible: root.family === "glass"
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: VynColors.landscapeTop }
            GradientStop { position: 0.5; color: VynColors.landscapeMiddle }
            GradientStop { position: 1; color: VynColors.landscapeBottom }
        }
    }
    Rectangle {
        anchors.fill: parent
        color: !root.cinema ? VynColors.landscapeShade : (root.family === "landscape" ? VynColors.landscapeCinemaShade : VynColors.cinemaShade)
    }
}
