#pragma once
// The one entry point to the user's persistent state, for QML and C++: settings, the playlist's
// credentials, favourites and history of the current source, the PIN. It owns the preference file and
// hands each concern to its part (VynPreferences, VynSecrets, VynRecords, VynParentalControl); what
// spans several of them (a write that is partly a credential, a reset, a change of source) is here.

#include "vyn_media.h"
#include "vyn_parental_control.h"
#include "vyn_preference_store.h"
#include "vyn_preferences.h"
#include "vyn_records.h"
#include "vyn_secrets.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <qqmlintegration.h>

class QQmlEngine;
class QJSEngine;

#include "vyn_tv_quality.h"

class VynLibrary : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int settingsRevision READ settingsRevision NOTIFY settingsRevisionChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY settingsRevisionChanged)
    Q_PROPERTY(bool isRtl READ isRtl NOTIFY settingsRevisionChanged)
    Q_PROPERTY(bool highFocus READ highFocus NOTIFY settingsRevisionChanged)
    Q_PROPERTY(bool homeAnimations READ homeAnimations NOTIFY settingsRevisionChanged)
    Q_PROPERTY(bool autoRefresh READ autoRefresh NOTIFY settingsRevisionChanged)
    Q_PROPERTY(bool parental READ parental NOTIFY changed)
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    Q_PROPERTY(QString sourceKey READ sourceKey NOTIFY changed)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QString theme READ theme CONSTANT)
    Q_PROPERTY(bool lightTheme READ lightTheme CONSTANT)
    Q_PROPERTY(bool passwordProtected READ passwordProtected NOTIFY changed)
    Q_PROPERTY(bool passwordUnreadable READ passwordUnreadable NOTIFY changed)

public:
    static constexpr auto kPasswordKey = VynSecrets::kPasswordKey;
    // Also kept only in the credential store: the Xtream user name, and the M3U address as typed when
    // it carries a user name or password (the file then holds it with placeholders).
    static constexpr auto kUsernameKey = VynSecrets::kUsernameKey;
    static constexpr auto kM3uUrlKey = VynSecrets::kM3uUrlKey;

    // Tests make their own library over a temporary folder and their own credential service.
    explicit VynLibrary(QString storePath, QString secretService, QObject *parent = nullptr);
    ~VynLibrary() override;

    // The process-wide library, created on first use over the per-user app data folder.
    static VynLibrary *instance();
    // The credential-store service the player's entries live under.
    static QString secretServiceName();
    static VynLibrary *create(QQmlEngine *, QJSEngine *) { return instance(); }

    QCoro::Task<> init();
    QCoro::Task<> reloadSource();
    bool isOpen() const { return m_store.isOpen(); }
    VynPreferenceStore &prefs() { return m_store; }

    // Typed getters; defaults while the store is not open.
    bool autoRefresh() const { return m_preferences.autoRefresh(); }
    QString languageCode() const { return m_preferences.languageCode(); }
    bool isRtl() const { return m_preferences.isRtl(); }
    QString subtitleMode() const { return m_preferences.subtitleMode(); }
    QString audioLanguageCode() const { return m_preferences.audioLanguageCode(); }
    double speed() const { return m_preferences.speed(); }
    bool highFocus() const { return m_preferences.highFocus(); }
    bool homeAnimations() const { return m_preferences.homeAnimations(); }
    bool parental() const { return m_parental.enabled(); }
    QColor background() const { return QColor::fromRgba(0xFF030304); }
    QString theme() const { return QStringLiteral("eclipse"); }
    bool lightTheme() const { return false; }
    VynTvQuality tvQuality() const { return m_preferences.tvQuality(); }

    // A stored string; the password and the user name come from the credential store, never from the
    // file, and so does the M3U address when it carries credentials.
    std::optional<QString> stringValue(const QString &key) const { return m_secrets.value(key); }

    // Writes one setting: bool, string or double only; anything else throws VynArgumentError
    // ("value", "Unsupported preference type") before anything is written. A whole number for a key
    // whose value is a double (the playback speed) is stored as that double.
    QCoro::Task<> setValue(QString key, QVariant value);
    // Writes strings that belong together (the playlist's) in one transaction, then the password, if
    // among them, to the credential store. Throws VynError when the transaction fails (nothing written).
    // Returns false when the credential store refused the password: it then lasts for this session
    // only, and no older password is left in the store.
    QCoro::Task<bool> setStrings(QList<QPair<QString, QString>> values);
    // Removes one key (the credentials from the credential store).
    QCoro::Task<> removeValue(QString key);
    // Leaves no old copy of a removed value in the preference file (after the playlist is deleted).
    void compactStore() { m_store.compact(); }
    QCoro::Task<> reset();

    int settingsRevision() const { return m_preferences.revision(); }
    QString sourceKey() const { return m_records.sourceKey(); }
    // False when no credential store was reachable: the password then lasts for this session only.
    bool passwordProtected() const { return m_secrets.persistent(); }
    // True when an Xtream playlist is configured but its password could not be read at start.
    bool passwordUnreadable() const { return m_secrets.unreadable(); }
    // True once per session, at the first call, when an Xtream playlist is configured, no credential
    // store answers and its password is therefore to be typed again: the home then asks for it.
    bool takeStartPasswordRequest();

    // Lists of the current source; every change goes through the operations.
    const QList<VynMedia> &favorites() const { return m_records.favorites(); }
    const QList<VynMedia> &history() const { return m_records.history(); }
    // Writes a list of the current source ("favorites" or "history"); the text is made at once.
    QCoro::Task<> save(QString name, QList<VynMedia> list) { return m_records.save(std::move(name), std::move(list)); }
    // Favourites and history (each operation changes the list in memory at once, notifies, then saves).
    static constexpr int kHistoryLimit = VynRecords::kHistoryLimit;
    QCoro::Task<> record(VynMedia media) { return m_records.record(std::move(media)); }
    std::optional<VynMedia> previous(const VynMedia &media) const { return m_records.previous(media); }
    bool isFavorite(const VynMedia &media) const { return m_records.isFavorite(media); }
    QCoro::Task<> toggleFavorite(VynMedia media) { return m_records.toggleFavorite(std::move(media)); }
    QCoro::Task<> clearHistory() { return m_records.clearHistory(); }
    // Re-points TV records at the channels of the current catalog (records made from merged channels).
    QCoro::Task<> migrateTv(QList<VynMedia> channels) { return m_records.migrateTv(std::move(channels)); }

    // Completes when every write queued before the call has run.
    QCoro::Task<> waitForWrites();

    // Parental control.
    static QString hashPin(const QString &pin, const QString &salt) { return VynParentalControl::hashPin(pin, salt); }
    bool checkPin(const QString &pin) const { return m_parental.checkPin(pin); }
    QCoro::Task<> setPin(QString pin) { return m_parental.setPin(std::move(pin)); }
    QCoro::Task<> removePin() { return m_parental.removePin(); }
    bool unlocked() const { return m_parental.unlocked(); }
    void setUnlocked(bool unlocked) { m_parental.setUnlocked(unlocked); }
    // Locks again without telling anyone (the application went to the background).
    void lockQuietly() { m_parental.lockQuietly(); }

    // The source key of five playlist values (type, server, user, password, m3u address).
    static QString computeSourceKey(const QStringList &values) { return VynRecords::sourceKeyOf(values); }

    // QML entry points: fire and forget; failures are dropped like any optional step.
    Q_INVOKABLE void set(const QString &key, const QVariant &value);
    Q_INVOKABLE QString translate(const QString &french, const QString &english) const;
    // A label's text: the English label table gives the English form.
    Q_INVOKABLE QString label(const QString &french) const;
    Q_INVOKABLE void lockNow();

signals:
    void changed();
    void settingsRevisionChanged();
    // The interface language changed and its translator is installed: views translated through Qt
    // are refreshed by their engine's retranslate().
    void languageChanged();
    // A favourite or history change could not be saved and was undone; the French text to show.
    void saveFailed(const QString &french);

private:
    void bumpRevision() { m_preferences.bumpRevision(); }

    // Declared first: the parts below keep a reference to it.
    VynPreferenceStore m_store;
    VynSecrets m_secrets;
    bool m_startPasswordAsked = false;
    VynPreferences m_preferences{m_store};
    VynRecords m_records{m_store};
    VynParentalControl m_parental{m_store};
    QString m_storePath;
};
