pragma ComponentBehavior: Bound
import QtQuick
import Vyn

// The narrow rail of a section page: the clock, then one round button per section, each at the same
// place on every page, so a pointer finds a section where it found it before. The current section's
// button is marked and does nothing: it is no focus stop, and the arrows pass over it.
Column {
    id: root
    property string current
    readonly property var icons: ({ home: "home", tv: "tv", films: "films", series: "series", radio: "radio",
                                    favorites: "favorites", history: "history", search: "search",
                                    settings: "settings", quit: "quit" })
    function focusFirst() {
        for (let i = 0; i < buttons.count; ++i) {
            const button = buttons.itemAt(i)
            if (button && !button.current) {
                button.forceActiveFocus()
                return
            }
        }
    }
    width: 42
    spacing: 8
    topPadding: 12

    VynLiveClock { width: root.width }
    Item { width: 1; height: 6 }
    Repeater {
        id: buttons
        model: VynSections.order
        delegate: VynRailButton {
            required property string modelData
            objectName: "rail-" + modelData
            anchors.horizontalCenter: parent.horizontalCenter
            icon: root.icons[modelData]
            danger: modelData === "quit"
            current: modelData === root.current
            action: current ? null : () => VynSections.openSection(this, modelData)
        }
    }
}
