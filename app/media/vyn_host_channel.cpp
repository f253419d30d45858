/*
 * Rejects outgoing calls with an error and passes incoming ones to the installed handler, dropping
 * them when none is set.
 */
#include "vyn_host_channel.h"

#include "vyn_error.h"

QCoro::Task<QVariant> VynHostChannel::invokeMethod(QString method, QVariantMap)
{
    throw VynStateError(QString::fromUtf8("No implementation found for method ") + method + QString::fromUtf8(" on channel ")
                        + m_name);
    // Never reached, but it makes this a coroutine, so the error surfaces when the task is
    // awaited.
    co_return QVariant();
}

void VynHostChannel::receive(const QString &method, const QVariant &arguments)
{
    if (m_handler)
        m_handler(method, arguments);
}

VynHostChannel &VynHostChannel::subtitles()
{
    static VynHostChannel channel(QString::fromUtf8("vyn/video_player_subtitles"));
    return channel;
}
