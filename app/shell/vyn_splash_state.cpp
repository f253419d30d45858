/*
 * Plays two animations in sequence: the progress starts on construction, and its end calls
 * openApp(), which reveals the home, runs the exit animation and emits finished().
 */
#include "vyn_splash_state.h"

#include "vyn_async.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QCoroTimer>
#include <QPointer>

using namespace std::chrono_literals;

VynSplashState::VynSplashState(QObject *parent) : QObject(parent)
{
    const QString installed = QCoreApplication::applicationVersion();
    // An application without a version keeps the member's default text.
    if (!installed.isEmpty())
        m_version = installed;

    m_progressAnimation.setStartValue(0.0);
    m_progressAnimation.setEndValue(1.0);
    m_progressAnimation.setDuration(kProgressMs);
    connect(&m_progressAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_progress = v.toDouble();
        emit progressChanged();
    });
    connect(&m_progressAnimation, &QVariantAnimation::finished, this, [this] { vynDetach(openApp()); });

    m_exitAnimation.setStartValue(0.0);
    m_exitAnimation.setEndValue(1.0);
    m_exitAnimation.setDuration(kExitMs);
    connect(&m_exitAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_exitProgress = v.toDouble();
        emit exitProgressChanged();
    });
    m_progressAnimation.start();
}

QCoro::Task<> VynSplashState::openApp()
{
    // The object may be destroyed during each wait, so the guard is tested before members are
    // touched again.
    QPointer guard(this);
    // m_opening is never reset, which makes a second call return at once.
    if (m_opening)
        co_return;
    m_opening = true;
    // Without a logo request the exit starts after 120 + 180 = 300 ms instead of 180 ms.
    if (!m_logoRequested) {
        co_await QCoro::sleepFor(120ms);
        if (!guard)
            co_return;
    }
    m_homeShown = true; // the home is built beneath the splash, ready when it fades
    emit homeShownChanged();
    co_await QCoro::sleepFor(180ms);
    if (!guard)
        co_return;
    m_exitAnimation.start();
    co_await qCoro(&m_exitAnimation, &QVariantAnimation::finished);
    if (!guard)
        co_return;
    emit finished();
}
