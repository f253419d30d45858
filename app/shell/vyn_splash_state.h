#pragma once
// State of the splash page: the 1.2 s progress, the version, and the hand-over to the home screen.

#include <QCoroTask>
#include <QObject>
#include <QVariantAnimation>
#include <qqmlintegration.h>

class VynSplashState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(double exitProgress READ exitProgress NOTIFY exitProgressChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(bool homeShown READ homeShown NOTIFY homeShownChanged)

public:
    explicit VynSplashState(QObject *parent = nullptr);

    static constexpr int kProgressMs = 1200;
    static constexpr int kExitMs = 320;

    double progress() const { return m_progress; }
    double exitProgress() const { return m_exitProgress; }
    QString version() const { return m_version; }
    bool homeShown() const { return m_homeShown; }

    // The view asks for the home logo once it is laid out, so it is decoded before the home shows.
    Q_INVOKABLE void logoRequested() { m_logoRequested = true; }
    QCoro::Task<> openApp();

signals:
    void progressChanged();
    void exitProgressChanged();
    void versionChanged();
    void homeShownChanged();
    // The splash is done: the view replaces it with the home screen.
    void finished();

private:
    QVariantAnimation m_progressAnimation;
    QVariantAnimation m_exitAnimation;
    double m_progress = 0;
    double m_exitProgress = 0;
    QString m_version = QStringLiteral("1.0.0");
    bool m_opening = false;
    bool m_logoRequested = false;
    bool m_homeShown = false;
};
