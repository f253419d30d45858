pragma ComponentBehavior: Bound
import QtQuick
import Vyn

// The narrow rail of a section page: the clock, then one round button per section except the current one.
Column {
    id: root
    property string current
    readonly property var icons: ({ home: "home", tv: "tv", films: "films", series: "series", radio: "radio",
                                    favorites: "favorites", history: "history", search: "search",
                                    settings: "settings", quit: "quit" })
    readonly property var sections: VynSections.order.filter(s => s !== root.current)
    function focusFirst() {
        const first = buttons.itemAt(0)
        if (first)
            first.forceActiveFocus()
    }
    width: 42
    spacing: 8
    topPadding: 12

    VynLiveClock { width: root.width }
    Item { width: 1; height: 6 }
    Repeater {
        id: buttons
        model: root.sections
        delegate: VynRailButton {
            required property string modelData
            objectName: "rail-" + modelData
            anchors.horizontalCenter: parent.horizontalCenter
            icon: root.icons[modelData]
            danger: modelData === "quit"
            action: () => VynSections.openSection(this, modelData)
        }
    }
}
