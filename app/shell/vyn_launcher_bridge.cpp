#include "vyn_launcher_bridge.h"

#include "vyn_async.h"
#include "vyn_error.h"
#include "vyn_library.h"

#include <QJSValue>
#include <QQmlEngine>

#if __has_include("vyn_host_channel.h")
#include "vyn_host_channel.h"
#define VYN_HAS_HOST_CHANNEL 1
#endif

VynLauncherBridge::VynLauncherBridge(VynLibrary *library, QObject *parent)
    : QObject(parent), m_library(library ? library : VynLibrary::instance())
{
}

VynLauncherBridge *VynLauncherBridge::instance()
{
    static auto *bridge = new VynLauncherBridge();
    return bridge;
}

VynLauncherBridge *VynLauncherBridge::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would own the object and could delete it while C++ still reaches
    // it through instance().
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QCoro::Task<> VynLauncherBridge::configure()
{
#ifdef VYN_HAS_HOST_CHANNEL
    static VynHostChannel channel(QString::fromUtf8("vyn/launcher"));
    // Installed before takePending is awaited, so a call made by the host in the meantime already
    // has a handler.
    channel.setMethodCallHandler([this](const QString &method, const QVariant &argument) { receive(method, argument); });
    try {
        const QVariant answer = co_await channel.invokeMethod(QString::fromUtf8("takePending"), QVariantMap());
        if (answer.typeId() == QMetaType::QVariantMap) {
            m_pending = answer.toMap();
            emit pendingChanged();
        }
    } catch (const VynStateError &) {
        // This host has no launcher: no request will ever come.
    }
#endif
    // Keeps the function a coroutine when the channel header is absent and the block above is
    // compiled out.
    co_return;
}

void VynLauncherBridge::connectHost()
{
    vynDetach(configure());
}

void VynLauncherBridge::setNavigator(QObject *navigator)
{
    if (navigator == m_navigator)
        return;
    m_navigator = navigator;
    emit navigatorChanged();
}

void VynLauncherBridge::receive(const QString &method, const QVariant &value)
{
    // A map from script arrives wrapped.
    const QVariant argument =
        value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    if (method != QLatin1String("openRequested") || argument.typeId() != QMetaType::QVariantMap)
        return;
    m_pending = argument.toMap(); // the newest request replaces one not yet carried out
    emit pendingChanged();
    drain();
}

void VynLauncherBridge::setReady()
{
    // The signal goes out on the first call only, but each call tries the pending slot again.
    if (!m_ready) {
        m_ready = true;
        emit readyChanged();
    }
    drain();
}

void VynLauncherBridge::drain()
{
    if (!m_ready || !m_pending)
        return;
    // The slot is emptied before any signal, so a handler that calls drain() again finds nothing
    // and the request is carried out once.
    const QVariantMap request = *std::exchange(m_pending, std::nullopt);
    emit pendingChanged();
    if (!m_navigator)
        return;
    const VynLauncherTarget target =
        vynResolveLauncherRequest(request, m_library->sourceKey(), m_library->history(), m_library->favorites());
    if (target.isEmpty())
        return;
    // With only a section the first argument is an invalid QVariant, which tells the receiver
    // there is no record to open.
    emit openRequested(target.media ? QVariant(target.media->toJson().toVariantMap()) : QVariant(), target.section);
}
