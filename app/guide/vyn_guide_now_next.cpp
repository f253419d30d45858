/*
 * Keeps a view's copy of what one channel shows now and next, taken from the guide singleton. The
 * guide's changed signal, the session's changed signal and both setters all lead to update(),
 * which asks the guide about the channel picked by channelId() and emits changed() only when a
 * value differs.
 */
#include "vyn_guide_now_next.h"

#include "vyn_guide.h"
#include "vyn_live_session.h"

#include <QVariantMap>
#include <tuple>

using namespace Qt::StringLiterals;

VynGuideNowNext::VynGuideNowNext(QObject *parent) : QObject(parent)
{
    connect(VynGuide::instance(), &VynGuide::changed, this, &VynGuideNowNext::update);
}

QString VynGuideNowNext::channelId() const
{
    if (m_session && m_session->channel())
        return m_session->channel()->id;
    return m_channelId;
}

void VynGuideNowNext::setChannelId(const QString &id)
{
    if (id == m_channelId)
        return;
    m_channelId = id;
    emit channelIdChanged();
    update();
}

void VynGuideNowNext::setSession(VynLiveSession *session)
{
    if (session == m_session)
        return;
    // Cuts the previous session loose first; otherwise its changes would still trigger update()
    // here.
    disconnect(m_sessionConnection);
    m_session = session;
    if (session)
        m_sessionConnection = connect(session, &VynLiveSession::changed, this, &VynGuideNowNext::update);
    emit channelIdChanged();
    update();
}

void VynGuideNowNext::update()
{
    const QVariantMap m = VynGuide::instance()->nowNextMap(channelId());
    // std::tie holds references, so current shows the new values once the members are assigned,
    // while old is a copy taken beforehand. Two copies made here would compare equal every time.
    const auto current = std::tie(m_hasNow, m_nowTitle, m_nowTimes, m_progress, m_hasNext, m_nextTitle, m_nextStart);
    const auto old = std::make_tuple(m_hasNow, m_nowTitle, m_nowTimes, m_progress, m_hasNext, m_nextTitle, m_nextStart);
    m_hasNow = m.value(u"hasNow"_s).toBool();
    m_nowTitle = m.value(u"nowTitle"_s).toString();
    // An en dash between the times; a right-to-left layout keeps the times in reading order.
    m_nowTimes = m_hasNow ? m.value(u"nowStart"_s).toString() + u" – "_s + m.value(u"nowEnd"_s).toString() : QString();
    m_progress = m.value(u"progress"_s).toDouble();
    m_hasNext = m.value(u"hasNext"_s).toBool();
    m_nextTitle = m.value(u"nextTitle"_s).toString();
    m_nextStart = m.value(u"nextStart"_s).toString();
    if (current != old)
        emit changed();
}
