#pragma once
// The user's volume and mute, shared by every player: kept as preferences, applied to every engine
// player, changed by the keys, the wheel, the players' volume controls and the desktop's media
// controls, and shown for a moment by the on-screen indicator.

#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PlayerController;
class VynLibrary;

class VynVolume : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY changed)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY changed)
    // The level heard: 0 while muted.
    Q_PROPERTY(int heard READ heard NOTIFY changed)
    // The indicator shows for a moment after each change.
    Q_PROPERTY(bool indicatorShown READ indicatorShown NOTIFY indicatorShownChanged)

public:
    static constexpr int step = 5;
    static constexpr int indicatorMs = 1000;
    static constexpr int defaultLevel = 100;
    static constexpr auto levelKey = "vyn_volume";
    static constexpr auto mutedKey = "vyn_muted";

    // The process-wide volume, over the process-wide library.
    static VynVolume *instance();
    // Tests make their own over their own library.
    explicit VynVolume(VynLibrary *library, QObject *parent = nullptr);

    int level() const { return m_level; }
    bool muted() const { return m_muted; }
    int heard() const { return m_muted ? 0 : m_level; }
    bool indicatorShown() const { return m_indicator.isActive(); }

    // Each change is stored, applied to the engine and shown by the indicator. A level above 0
    // set while muted unmutes, as raising the volume does on any player.
    void setLevel(int level);
    void setMuted(bool muted);
    Q_INVOKABLE void stepBy(int steps);
    Q_INVOKABLE void toggleMute();

    // A key of a player: + and - (main and keypad) by one step, M mutes, and the volume keys of
    // keyboards and remotes. Whether the key was the volume's.
    Q_INVOKABLE bool key(int key, const QString &text);
    // The wheel over a picture: one step a notch (120 units), up louder.
    Q_INVOKABLE void wheel(int angleDeltaY);

    // What the engine of a controller plays at now ({"volume": 0-100, "muted": bool}), read from
    // the engine itself: for the diagnostics and the tests.
    Q_INVOKABLE QVariantMap engineLevel(PlayerController *controller) const;

    // Reads the stored level once the library's store is open (later calls read nothing).
    void load();

signals:
    void changed();
    void indicatorShownChanged();

private:
    void apply(bool store);

    VynLibrary *m_library;
    int m_level = defaultLevel;
    bool m_muted = false;
    bool m_loaded = false;
    int m_wheelRest = 0; // a part of a notch (touchpads send small steps)
    QTimer m_indicator;
};
