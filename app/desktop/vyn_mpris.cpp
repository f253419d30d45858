#include "vyn_mpris.h"

#include "vyn_async.h"
#include "vyn_desktop_log.h"
#include "vyn_dialogs.h"
#include "vyn_now_playing.h"
#include "vyn_redact.h"
#include "vyn_stored_address.h"
#include "vyn_volume.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDBusMessage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

const QString VynMpris::serviceName = QStringLiteral("org.mpris.MediaPlayer2.vynplayer");
const QString VynMpris::objectPath = QStringLiteral("/org/mpris/MediaPlayer2");

namespace {
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

bool seekable(VynNowPlaying *session) { return session && session->active() && session->info().canSeek; }
} // namespace

VynMprisPlayer::VynMprisPlayer(VynMpris *mpris) : QDBusAbstractAdaptor(mpris), m_mpris(mpris)
{
    connect(mpris, &VynMpris::seeked, this, &VynMprisPlayer::Seeked);
}

VynMpris::VynMpris(VynNowPlaying *session, VynVolume *volume, QDBusConnection bus, QObject *parent)
    : QObject(parent), m_session(session), m_volume(volume), m_bus(std::move(bus))
{
    new VynMprisRoot(this);
    new VynMprisPlayer(this);
    if (!m_bus.isConnected())
        return;
    if (!m_bus.registerObject(objectPath, this, QDBusConnection::ExportAdaptors)) {
        qCDebug(vynDesktopLog) << "media controls: object not registered";
        return;
    }
    // Another player of this user may hold the name: this one then takes its own instance name, as
    // the media controls' protocol provides.
    m_service = serviceName;
    if (!m_bus.registerService(m_service)) {
        m_service = serviceName + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid());
        if (!m_bus.registerService(m_service)) {
            qCDebug(vynDesktopLog).noquote() << "media controls:" << m_bus.lastError().name();
            m_bus.unregisterObject(objectPath);
            return;
        }
    }
    m_registered = true;
    const auto queue = [this] {
        if (m_announceQueued)
            return;
        m_announceQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_announceQueued = false;
            announce();
        });
    };
    if (m_session) {
        connect(m_session, &VynNowPlaying::changed, this, queue);
        connect(m_session, &VynNowPlaying::statusChanged, this, queue);
        connect(m_session, &VynNowPlaying::positionChanged, this, [this](qint64 positionMs, bool jumped) {
            if (jumped && seekable(m_session))
                emit seeked(positionMs * 1000);
        });
    }
    if (m_volume)
        connect(m_volume, &VynVolume::changed, this, queue);
    announce();
}

VynMpris::~VynMpris()
{
    if (m_registered) {
        m_bus.unregisterService(m_service);
        m_bus.unregisterObject(objectPath);
    }
}

QString VynMpris::publicArtUrl(const QString &url)
{
    const QUrl parsed(url);
    if (url.isEmpty() || !parsed.isValid())
        return {};
    const QString scheme = parsed.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    // Placeholders stand for the user's name and password; the redaction finds credentials in the
    // user info, the query and the paths where servers put them.
    const bool placeholders = url.contains(QLatin1String(kVynUserPlaceholder), Qt::CaseInsensitive)
                              || url.contains(QLatin1String(kVynPassPlaceholder), Qt::CaseInsensitive);
    if (placeholders || vynResolveAddress(url) != url || vynRedactUrl(url) != url || vynRedact(url) != url)
        return {};
    return url;
}

void VynMpris::raise()
{
    if (!m_window)
        return;
    if (m_window->visibility() == QWindow::Minimized)
        m_window->showNormal();
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void VynMpris::quit()
{
    if (!m_window)
        return;
    raise();
    // The dialog opens over the application's own root: the first item of the window, breadth first,
    // that QML made (the window holds items of its own too, such as the scaled frame around the pages).
    QQuickItem *root = nullptr;
    QList<QQuickItem *> level{m_window->contentItem()};
    for (int depth = 0; depth < 4 && !root && !level.isEmpty(); ++depth) {
        QList<QQuickItem *> next;
        for (QQuickItem *item : std::as_const(level)) {
            if (item != m_window->contentItem() && qmlEngine(item)) {
                root = item;
                break;
            }
            next += item->childItems();
        }
        level = next;
    }
    if (!root)
        return;
    // The same question as the home's quit button: the user confirms on screen.
    vynDetach([](QPointer<QQuickItem> context) -> QCoro::Task<> {
        const bool yes = co_await vynConfirmQuit(context);
        if (yes && context)
            if (QQmlEngine *engine = qmlEngine(context))
                emit engine->quit();
    }(root));
}

QString VynMpris::playbackStatus() const
{
    if (!m_session || !m_session->active())
        return QStringLiteral("Stopped");
    return m_session->playing() ? QStringLiteral("Playing") : QStringLiteral("Paused");
}

QVariantMap VynMpris::metadata() const
{
    if (!m_session || !m_session->active())
        return {{QStringLiteral("mpris:trackid"),
                 QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack")))}};
    const VynNowPlayingInfo info = m_session->info();
    QVariantMap out{
        {QStringLiteral("mpris:trackid"),
         QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/vynplayer/track/%1").arg(m_session->generation())))},
        {QStringLiteral("xesam:title"), info.title},
    };
    if (const QString art = publicArtUrl(info.artUrl); !art.isEmpty())
        out.insert(QStringLiteral("mpris:artUrl"), art);
    auto *controller = m_session->controller();
    const bool timed = info.kind == VynNowPlayingInfo::Kind::Film || info.kind == VynNowPlayingInfo::Kind::Episode;
    if (timed && controller && controller->status().durationMs > 0)
        out.insert(QStringLiteral("mpris:length"), qlonglong(controller->status().durationMs) * 1000);
    return out;
}

double VynMpris::volume() const { return m_volume ? m_volume->heard() / 100.0 : 1.0; }

void VynMpris::setVolume(double volume)
{
    if (!m_volume)
        return;
    const int level = int(std::lround(std::clamp(volume, 0.0, 1.0) * 100));
    m_volume->setLevel(level);
    if (level > 0)
        m_volume->setMuted(false);
}

qlonglong VynMpris::position() const
{
    if (!seekable(m_session) || !m_session->controller())
        return 0;
    return qlonglong(m_session->controller()->positionMs()) * 1000;
}

QString VynMprisRoot::desktopEntry() const
{
    const QString name = QGuiApplication::desktopFileName();
    return name.isEmpty() ? QStringLiteral("tv.vyn.Player") : name;
}

bool VynMpris::canGoNext() const { return m_session && m_session->active() && m_session->info().canStep; }

bool VynMpris::canGoPrevious() const { return m_session && m_session->active() && m_session->info().canStepBack; }
bool VynMpris::canPlay() const { return m_session && m_session->active(); }
bool VynMpris::canSeek() const { return seekable(m_session); }

void VynMpris::next()
{
    if (auto *owner = m_session ? m_session->current() : nullptr)
        owner->sessionStep(+1);
}

void VynMpris::previous()
{
    if (auto *owner = m_session ? m_session->current() : nullptr)
        owner->sessionStep(-1);
}

void VynMpris::playPause()
{
    if (auto *owner = m_session ? m_session->current() : nullptr)
        owner->sessionTogglePlayPause();
}

void VynMpris::play()
{
    if (auto *owner = m_session ? m_session->current() : nullptr)
        owner->sessionPlay();
}

void VynMpris::pause()
{
    if (auto *owner = m_session ? m_session->current() : nullptr)
        owner->sessionPause();
}

void VynMpris::stop()
{
    if (auto *owner = m_session ? m_session->current() : nullptr)
        owner->sessionStop();
}

void VynMpris::seek(qlonglong offsetUs)
{
    if (!seekable(m_session) || !m_session->controller())
        return;
    const qint64 target = std::max<qint64>(0, m_session->controller()->positionMs() + offsetUs / 1000);
    m_session->current()->sessionSeek(target);
}

void VynMpris::setPosition(const QDBusObjectPath &trackId, qlonglong positionUs)
{
    if (!seekable(m_session) || positionUs < 0)
        return;
    // A position for a track that no longer plays is ignored, as the protocol asks.
    if (metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>() != trackId)
        return;
    m_session->current()->sessionSeek(positionUs / 1000);
}

void VynMpris::announce()
{
    if (!m_registered)
        return;
    const QVariantMap now{
        {QStringLiteral("PlaybackStatus"), playbackStatus()},
        {QStringLiteral("Metadata"), metadata()},
        {QStringLiteral("Volume"), volume()},
        {QStringLiteral("CanGoNext"), canGoNext()},
        {QStringLiteral("CanGoPrevious"), canGoPrevious()},
        {QStringLiteral("CanPlay"), canPlay()},
        {QStringLiteral("CanPause"), canPlay()},
        {QStringLiteral("CanSeek"), canSeek()},
    };
    QVariantMap changed;
    for (auto it = now.begin(); it != now.end(); ++it)
        if (!m_told.contains(it.key()) || m_told.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    const bool first = m_told.isEmpty();
    m_told = now;
    if (changed.isEmpty() || first)
        return;
    auto signal = QDBusMessage::createSignal(objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                             QStringLiteral("PropertiesChanged"));
    signal << kPlayerInterface << changed << QStringList();
    m_bus.send(signal);
}
