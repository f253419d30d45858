#pragma once
// What one channel shows now and next, for a view: follows the guide and its clock, and the channel
// given by id or by a live session's playing channel.

#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

#include "vyn_live_session.h"

class VynGuideNowNext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelIdChanged)
    Q_PROPERTY(VynLiveSession *session READ session WRITE setSession NOTIFY channelIdChanged)
    Q_PROPERTY(bool hasNow READ hasNow NOTIFY changed)
    Q_PROPERTY(QString nowTitle READ nowTitle NOTIFY changed)
    Q_PROPERTY(QString nowTimes READ nowTimes NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY changed)
    Q_PROPERTY(QString nextStart READ nextStart NOTIFY changed)

public:
    explicit VynGuideNowNext(QObject *parent = nullptr);

    // The session's channel wins over channelId while a session is set.
    QString channelId() const;
    void setChannelId(const QString &id);
    VynLiveSession *session() const { return m_session; }
    void setSession(VynLiveSession *session);

    bool hasNow() const { return m_hasNow; }
    QString nowTitle() const { return m_nowTitle; }
    QString nowTimes() const { return m_nowTimes; }
    double progress() const { return m_progress; }
    bool hasNext() const { return m_hasNext; }
    QString nextTitle() const { return m_nextTitle; }
    QString nextStart() const { return m_nextStart; }

signals:
    void channelIdChanged();
    void changed();

private:
    void update();

    QString m_channelId;
    QPointer<VynLiveSession> m_session;
    QMetaObject::Connection m_sessionConnection;
    bool m_hasNow = false;
    QString m_nowTitle;
    QString m_nowTimes;
    double m_progress = 0;
    bool m_hasNext = false;
    QString m_nextTitle;
    QString m_nextStart;
};
