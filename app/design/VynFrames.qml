pragma Singleton
import QtQuick

// Work that must wait until the window has drawn what was just built (rows laid out, the home on
// screen) runs through afterNextFrame.
QtObject {
    // Calls f once, soon after `window` has shown its next frame; without a window, soon.
    function afterNextFrame(window, f) {
        if (!window) { Qt.callLater(f); return }
        // frameSwapped may come from the render thread, where disconnecting inside the handler can miss.
        let done = false
        const once = function() {
            if (done)
                return
            done = true
            window.frameSwapped.disconnect(once)
            Qt.callLater(f)
        }
        window.frameSwapped.connect(once)
        window.update()
    }
}
