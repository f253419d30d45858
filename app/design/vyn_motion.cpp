#include "vyn_motion.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcMotion, "vyn.motion", QtWarningMsg)

namespace {
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGnome = QStringLiteral("org.gnome.desktop.interface");
const QString kGnomeKey = QStringLiteral("enable-animations");
const QString kKde = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kKdeKey = QStringLiteral("AnimationDurationFactor");

// The portal wraps values in variants, sometimes twice (its older Read call).
QVariant unwrap(QVariant value)
{
    for (int i = 0; i < 3 && value.userType() == qMetaTypeId<QDBusVariant>(); ++i)
        value = value.value<QDBusVariant>().variant();
    return value;
}
} // namespace

VynMotion::VynMotion(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const bool listening = bus.connect(kPortal, kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
                                       SLOT(onSettingChanged(QDBusMessage)));
    qCDebug(lcMotion) << "listening to the desktop portal's settings:" << listening;
    read(kGnome, kGnomeKey);
    read(kKde, kKdeKey);
}

VynMotion *VynMotion::instance()
{
    static VynMotion *motion = new VynMotion;
    return motion;
}

VynMotion *VynMotion::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

std::optional<bool> VynMotion::reducedBy(const QString &group, const QString &key, const QVariant &value)
{
    const QVariant v = unwrap(value);
    if (group == kGnome && key == kGnomeKey && v.typeId() == QMetaType::Bool)
        return !v.toBool();
    if (group == kKde && key == kKdeKey) {
        bool ok = false;
        const double factor = v.toDouble(&ok);
        if (ok)
            return factor <= 0;
    }
    return std::nullopt;
}

void VynMotion::read(const QString &group, const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kSettings, QStringLiteral("Read"));
    call << group << key;
    // Asked without waiting: a portal that is slow to start must not hold up the first frame.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, group, key] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            apply(group, key, reply.arguments().first());
    });
}

void VynMotion::onSettingChanged(const QDBusMessage &message)
{
    const QVariantList args = message.arguments();
    if (args.size() >= 3)
        apply(args.at(0).toString(), args.at(1).toString(), args.at(2));
}

void VynMotion::apply(const QString &group, const QString &key, const QVariant &value)
{
    qCDebug(lcMotion) << "desktop setting" << group << key << unwrap(value);
    const auto reduced = reducedBy(group, key, value);
    if (!reduced || *reduced == m_reduced)
        return;
    m_reduced = *reduced;
    emit reducedChanged();
}
