#include "vyn_volume.h"

#include "vyn_desktop_log.h"
#include "vyn_engine_player.h"
#include "vyn_error.h"
#include "vyn_library.h"
#include "vyn_player_controller.h"
#include "vyn_windows_video.h"

#include <algorithm>

VynVolume *VynVolume::instance()
{
    static auto *volume = new VynVolume(VynLibrary::instance());
    return volume;
}

VynVolume::VynVolume(VynLibrary *library, QObject *parent) : QObject(parent), m_library(library)
{
    m_indicator.setSingleShot(true);
    m_indicator.setInterval(indicatorMs);
    connect(&m_indicator, &QTimer::timeout, this, &VynVolume::indicatorShownChanged);
    // The store opens during start-up, before any player.
    if (m_library)
        connect(m_library, &VynLibrary::changed, this, &VynVolume::load);
    load();
}

void VynVolume::load()
{
    if (m_loaded || !m_library || !m_library->isOpen())
        return;
    m_loaded = true;
    const auto &prefs = m_library->prefs();
    if (const auto stored = prefs.real(QString::fromLatin1(levelKey)))
        m_level = std::clamp(int(std::lround(*stored)), 0, 100);
    if (const auto stored = prefs.boolean(QString::fromLatin1(mutedKey)))
        m_muted = *stored;
    apply(false);
    emit changed();
}

void VynVolume::setLevel(int level)
{
    level = std::clamp(level, 0, 100);
    const bool unmute = m_muted && level > m_level;
    if (level == m_level && !unmute) {
        m_indicator.start(); // at an end of the scale: the indicator still says where it stands
        emit indicatorShownChanged();
        return;
    }
    m_level = level;
    if (unmute)
        m_muted = false;
    apply(true);
}

void VynVolume::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    apply(true);
}

void VynVolume::stepBy(int steps)
{
    // Raising the volume of a muted player unmutes it; lowering it keeps it muted.
    const int target = std::clamp(m_level + steps * step, 0, 100);
    if (m_muted && steps > 0) {
        m_muted = false;
        m_level = target;
        apply(true);
        return;
    }
    setLevel(target);
}

void VynVolume::toggleMute() { setMuted(!m_muted); }

bool VynVolume::key(int key, const QString &text)
{
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_VolumeUp:
        stepBy(+1);
        return true;
    case Qt::Key_Minus:
    case Qt::Key_VolumeDown:
        stepBy(-1);
        return true;
    case Qt::Key_M:
    case Qt::Key_VolumeMute:
        toggleMute();
        return true;
    default:
        break;
    }
    // "+" is shifted "=" on many layouts; the keypad's keys say their text.
    if (text == QLatin1String("+")) {
        stepBy(+1);
        return true;
    }
    if (text == QLatin1String("-")) {
        stepBy(-1);
        return true;
    }
    return false;
}

void VynVolume::wheel(int angleDeltaY)
{
    m_wheelRest += angleDeltaY;
    const int notches = m_wheelRest / 120;
    if (notches == 0)
        return;
    m_wheelRest -= notches * 120;
    stepBy(notches);
}

QVariantMap VynVolume::engineLevel(PlayerController *controller) const
{
    auto *backend = VynWindowsVideo::current();
    auto *player = backend && controller ? backend->playerFor(controller->playerId()) : nullptr;
    if (!player)
        return {};
    return {{QStringLiteral("volume"), player->propertyDouble("volume", -1)},
            {QStringLiteral("muted"), player->propertyString("mute") == QLatin1String("yes")}};
}

void VynVolume::apply(bool store)
{
    VynWindowsVideo::setOutputLevel(m_level / 100.0, m_muted);
    if (store && m_library && m_library->isOpen()) {
        try {
            m_library->prefs().setDouble(QString::fromLatin1(levelKey), m_level);
            m_library->prefs().setBool(QString::fromLatin1(mutedKey), m_muted);
        } catch (const VynError &e) {
            // The level still applies for this session; the next start finds the older one.
            qCWarning(vynDesktopLog).noquote() << "volume not stored:" << e.message();
        }
    }
    m_indicator.start();
    emit changed();
    emit indicatorShownChanged();
}
