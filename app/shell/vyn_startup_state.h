#pragma once
// State of the start-up view: the steps that must succeed before the application root is shown.

#include <QCoroTask>
#include <QObject>
#include <qqmlintegration.h>

class VynStartupState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString failureText READ failureText CONSTANT)

public:
    using QObject::QObject;

    bool ready() const { return m_ready; }
    bool failed() const { return m_failed; }
    QString failureText() const;

    // Runs once, after the start-up view's first frame.
    Q_INVOKABLE void initialize();
    QCoro::Task<> run();

signals:
    void changed();

private:
    bool m_started = false;
    bool m_ready = false;
    bool m_failed = false;
};
