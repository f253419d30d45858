#pragma once
// State of the settings page: the six sections and their lines, read from the library at every
// rebuild, and the maintenance actions (refresh, cache clean-up, factory reset) run one at a time
// under the busy flag.

#include "vyn_settings_line_model.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <qqmlintegration.h>

class QQuickItem;
class VynLibrary;

class VynSettingsPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int section READ section WRITE setSection NOTIFY sectionChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(QString engineVersion READ engineVersion NOTIFY versionChanged)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QAbstractItemModel *lines READ lines CONSTANT)
    Q_PROPERTY(QString theme READ theme NOTIFY linesRebuilt)

public:
    static constexpr int kSectionCount = 6;
    // The films' speed cycle; a stored speed that is not exactly one of these moves to the first.
    static constexpr double kSpeeds[] = {0.75, 1.0, 1.25, 1.5, 2.0};

    using Refresh = std::function<QCoro::Task<QStringList>()>;
    using ClearCache = std::function<QCoro::Task<>()>;

    explicit VynSettingsPageState(QObject *parent = nullptr);
    VynSettingsPageState(VynLibrary *library, Refresh refresh, ClearCache clearCache, QObject *parent = nullptr);

    int section() const { return m_section; }
    void setSection(int section);
    bool busy() const { return m_busy; }
    QString version() const { return m_version; }
    QString engineVersion() const { return m_engineVersion; }
    QVariantList sections() const;
    QVariantList languages() const;
    QAbstractItemModel *lines() { return &m_lines; }
    QString theme() const;

    // The next value of each cycle (pure rules).
    static double nextSpeed(double speed);
    static QString nextTvQuality(const QString &quality);
    static QString nextAudioLanguage(const QString &code);
    static QString nextSubtitleMode(const QString &mode);

    // OK on a line of the current section; `context` is the view the dialogs open over.
    Q_INVOKABLE void activate(QQuickItem *context, const QString &line);
    Q_INVOKABLE void chooseTheme(const QString &name);
    Q_INVOKABLE void chooseLanguage(const QString &code);
    Q_INVOKABLE int lineIndex(const QString &line) const { return m_lines.indexOf(line); }
    Q_INVOKABLE void rebuild();

signals:
    void sectionChanged();
    void busyChanged();
    void versionChanged();
    void linesRebuilt();
    // A short message for the bottom of the page, in the interface language.
    void message(const QString &text);
    // The playlist page is to be opened (the forced PIN check passed).
    void playlistRequested();
    // The factory reset is done: the whole page stack becomes a new home.
    void homeRequested();

private:
    QCoro::Task<> run(std::function<QCoro::Task<>()> action);
    QCoro::Task<> openPlaylist(QPointer<QQuickItem> context);
    QCoro::Task<> refreshNow();
    QCoro::Task<> pin(QPointer<QQuickItem> context);
    QCoro::Task<> clearCache(QPointer<QQuickItem> context);
    QCoro::Task<> factoryReset(QPointer<QQuickItem> context);
    QCoro::Task<> readEngineVersion();
    QList<VynSettingsLine> linesOf(int section) const;
    void setBusy(bool busy);
    // A text in the library's interface language.
    QString subtitleModeText(const QString &mode) const;
    QString say(const char *french, const char *english) const;

    VynLibrary *m_library;
    Refresh m_refresh;
    ClearCache m_clearCache;
    VynSettingsLineModel m_lines;
    int m_section = 0;
    bool m_busy = false;
    QString m_version;
    QString m_engineVersion;
    bool m_engineAsked = false;
};
