#include "vyn_video_backend.h"

#include <QUrl>

namespace {
VynVideoBackend *installedBackend = nullptr;
}

bool vynIsPlayableAddress(const QString &uri)
{
    const QUrl url(uri, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

VynVideoBackend *VynVideoBackend::instance() { return installedBackend; }
void VynVideoBackend::setInstance(VynVideoBackend *backend) { installedBackend = backend; }

void VynPlayerEventChannel::send(const VynPlayerEvent &event)
{
    if (m_closed)
        return;
    m_buffer.append(event);
    flush();
}

void VynPlayerEventChannel::close()
{
    m_closed = true;
    m_buffer.clear();
    m_listener = nullptr;
}

void VynPlayerEventChannel::listen(QObject *context, std::function<void(const VynPlayerEvent &)> listener)
{
    m_context = context;
    m_listener = std::move(listener);
    // Delivered from the event loop, as a stream hands over what waited for its listener.
    QMetaObject::invokeMethod(this, &VynPlayerEventChannel::flush, Qt::QueuedConnection);
}

void VynPlayerEventChannel::cancelListen()
{
    m_listener = nullptr;
    m_context = nullptr;
}

void VynPlayerEventChannel::flush()
{
    if (m_flushing)
        return; // a listener that sends re-entrantly is served by the running loop
    m_flushing = true;
    QPointer guard(this);
    while (guard && !m_closed && m_listener && m_context && !m_buffer.isEmpty()) {
        const VynPlayerEvent event = m_buffer.takeFirst();
        auto listener = m_listener; // the listener may cancel itself
        listener(event);
    }
    if (guard)
        m_flushing = false;
}
