#pragma once
// The rail's clock: hours and minutes on the 24-hour clock, checked every 20 seconds and changed only
// when the minute has changed.

#include <QObject>
#include <QTimer>
#include <qqmlintegration.h>

class VynLiveClockState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    static constexpr int kCheckMs = 20 * 1000;
    explicit VynLiveClockState(QObject *parent = nullptr);

    QString text() const { return m_text; }
    // One check of the time (what each tick does).
    Q_INVOKABLE void check();
    int rebuilds() const { return m_rebuilds; }

signals:
    void textChanged();

private:
    QTimer m_timer;
    QString m_text;
    int m_rebuilds = 0;
};
