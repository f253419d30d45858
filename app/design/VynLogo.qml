import QtQuick

// The flat VYN picture, fitted inside its box.
Image {
    width: 110
    height: 20
    source: "../assets/images/VYN plat.png"
    fillMode: Image.PreserveAspectFit
    horizontalAlignment: Image.AlignLeft
    smooth: true
    mipmap: true
    Accessible.role: Accessible.Graphic
    Accessible.name: "VYN Player"
}
