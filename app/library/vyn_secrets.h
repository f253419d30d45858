#pragma once
// The playlist's credentials: the Xtream password and user name, and the M3U address as typed when it
// carries a user name or password. They live in the credential store and, for the session, in memory;
// the preference file holds none of them (an M3U address there has placeholders instead).

#include "vyn_preference_store.h"
#include "vyn_secret_store.h"

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class VynSecrets
{
public:
    static constexpr auto kPasswordKey = "vyn_xtream_password";
    static constexpr auto kUsernameKey = "vyn_xtream_username";
    static constexpr auto kM3uUrlKey = "vyn_m3u_url";

    VynSecrets(VynPreferenceStore &store, QString service);

    // The password, the user name and the M3U address: the keys kept in the credential store.
    static bool isSecretKey(const QString &key);
    // The stored form of the M3U address (placeholders for its user name and password).
    static QString storedM3uUrl(const QString &url);

    // Reads the credentials at start; a keyring that is not ready yet gets two more chances when the
    // playlist needs it.
    QCoro::Task<> read();
    // Moves what files of older versions held into the credential store once (the user name, an M3U
    // address with credentials) and the addresses of the lists to their stored form; compacts the
    // file when it changed. A failure is logged and leaves the file as it was.
    QCoro::Task<> moveOutOfFile();

    // A stored string, the credentials from memory (the file holds the user name only when the
    // credential store could not keep it).
    std::optional<QString> value(const QString &key) const;
    // The source key of the playlist configured now.
    QString currentSourceKey() const;
    // Hands the credentials to the log redaction and the placeholders of stored addresses.
    void publish() const;

    // Writes one credential, kept in memory even when the credential store fails: false then.
    QCoro::Task<bool> write(QString key, QString value);

    // What setStrings makes of a set of strings: the file's part, the credential store's part, and the
    // keys an older version left in the file.
    struct Sorted
    {
        QList<QPair<QString, QString>> stored;
        QList<QPair<QString, QString>> secrets;
        QStringList removed;
    };
    Sorted sort(const QList<QPair<QString, QString>> &values) const;

    // Drops the session's copy of a removed key (nothing for other keys).
    void forget(const QString &key);
    // Removes a credential from the credential store.
    QCoro::Task<> removeStored(QString key);
    // Drops every credential, in memory then in the credential store.
    QCoro::Task<> clear();

    // False when no credential store was reachable: the password then lasts for this session only.
    bool persistent() const { return m_store.state() != VynSecretStore::State::SessionOnly; }
    // True when an Xtream playlist is configured but its password could not be read at start.
    bool unreadable() const { return m_unreadable; }

private:
    QCoro::Task<bool> writePassword(QString password);

    VynPreferenceStore &m_prefs;
    VynSecretStore m_store;
    QString m_password;
    QString m_username;
    QString m_m3uUrl; // the M3U address as typed, when the credential store holds it
    bool m_unreadable = false;
};
