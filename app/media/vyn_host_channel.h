#pragma once
// A named channel of method calls between the application and its host program. This host answers
// none: every call fails, and the application treats that as the feature being absent.

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <functional>

class VynHostChannel
{
public:
    using Handler = std::function<void(const QString &method, const QVariant &arguments)>;

    explicit VynHostChannel(QString name) : m_name(std::move(name)) {}
    const QString &name() const { return m_name; }

    // Fails with a state error: no host component implements this channel.
    QCoro::Task<QVariant> invokeMethod(QString method, QVariantMap arguments);
    void setMethodCallHandler(Handler handler) { m_handler = std::move(handler); }
    bool hasMethodCallHandler() const { return bool(m_handler); }
    // A call arriving from the host side.
    void receive(const QString &method, const QVariant &arguments);

    static VynHostChannel &subtitles(); // "vyn/video_player_subtitles"

private:
    QString m_name;
    Handler m_handler;
};
