#include "vyn_secrets.h"

#include "vyn_error.h"
#include "vyn_library_log.h"
#include "vyn_records.h"
#include "vyn_redact.h"
#include "vyn_stored_address.h"

#include <QCoroTimer>
#include <QRegularExpression>
#include <QUrl>

namespace {
// The five playlist values the source key is made of.
const QStringList kSourceKeys = {
    QStringLiteral("vyn_playlist_type"),           QStringLiteral("vyn_xtream_server"),
    QString::fromLatin1(VynSecrets::kUsernameKey), QString::fromLatin1(VynSecrets::kPasswordKey),
    QString::fromLatin1(VynSecrets::kM3uUrlKey),
};

struct M3uSecrets
{
    QString user;
    QString pass;
};

// The user name and password an M3U address carries: its "username" and "password" query values
// (an Xtream export link), else its user-info part.
M3uSecrets m3uSecrets(const QString &address)
{
    M3uSecrets out;
    if (address.isEmpty())
        return out;
    const QUrl url(address);
    out.user = url.userName(QUrl::FullyDecoded);
    out.pass = url.password(QUrl::FullyDecoded);
    const qsizetype question = address.indexOf(u'?');
    if (question < 0)
        return out;
    const QString query = address.mid(question + 1).section(u'#', 0, 0);
    for (const QString &item : query.split(u'&')) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq < 0)
            continue;
        QString value = item.mid(eq + 1);
        value.replace(u'+', u' ');
        const QString name = item.left(eq);
        if (name == u"username")
            out.user = QUrl::fromPercentEncoding(value.toUtf8());
        else if (name == u"password")
            out.pass = QUrl::fromPercentEncoding(value.toUtf8());
    }
    return out;
}
} // namespace

VynSecrets::VynSecrets(VynPreferenceStore &store, QString service) : m_prefs(store), m_store(std::move(service)) {}

bool VynSecrets::isSecretKey(const QString &key)
{
    return key == QLatin1String(kPasswordKey) || key == QLatin1String(kUsernameKey) || key == QLatin1String(kM3uUrlKey);
}

QString VynSecrets::storedM3uUrl(const QString &url)
{
    const M3uSecrets secrets = m3uSecrets(url);
    return vynStoredAddress(url, secrets.user, secrets.pass);
}

QCoro::Task<> VynSecrets::read()
{
    // Only an Xtream playlist, or an M3U address kept with placeholders, needs the credential store;
    // then a keyring that is not ready yet (no bus, still locked) gets two more chances before the
    // user is told.
    const QString type = m_prefs.string(QStringLiteral("vyn_playlist_type")).value_or(QString());
    const QString m3uStored = m_prefs.string(QString::fromLatin1(kM3uUrlKey)).value_or(QString());
    const bool m3uHeld = m3uStored.contains(QLatin1String(kVynUserPlaceholder))
                         || m3uStored.contains(QLatin1String(kVynPassPlaceholder));
    const bool needed = type == QStringLiteral("xtream") || (type == QStringLiteral("m3u") && m3uHeld);
    const std::chrono::milliseconds pauses[] = {std::chrono::milliseconds(300), std::chrono::milliseconds(1000)};
    std::optional<QString> read = co_await m_store.read(QString::fromLatin1(kPasswordKey));
    for (const auto pause : pauses) {
        if (read || !needed)
            break;
        co_await QCoro::sleepFor(pause);
        read = co_await m_store.read(QString::fromLatin1(kPasswordKey));
    }
    m_password = read.value_or(QString());
    m_unreadable = !read && needed;
    if (read) { // the store answers: the user name and the M3U address as typed
        const QString userKey = QString::fromLatin1(kUsernameKey);
        const QString m3uKey = QString::fromLatin1(kM3uUrlKey);
        const std::optional<QString> user = co_await m_store.read(userKey);
        const std::optional<QString> m3u = co_await m_store.read(m3uKey);
        m_username = user.value_or(QString());
        m_m3uUrl = m3u.value_or(QString());
        m_unreadable = needed && (!user || !m3u);
    }
    if (m_unreadable)
        qCWarning(lcLibrary) << "the password could not be read from the credential store";
}

QCoro::Task<bool> VynSecrets::writePassword(QString password)
{
    // Kept in memory even when the credential store fails: this session still works.
    m_password = password;
    m_unreadable = false;
    publish();
    const QString key = QString::fromLatin1(kPasswordKey);
    if (co_await m_store.write(key, password))
        co_return true;
    // The store may still hold the previous password: it must not outlive the new one.
    co_await m_store.remove(key);
    qCWarning(lcLibrary) << "the password could not be written to the credential store";
    co_return false;
}

QCoro::Task<bool> VynSecrets::write(QString key, QString value)
{
    if (key == QLatin1String(kPasswordKey))
        co_return co_await writePassword(value);
    // Kept in memory even when the credential store fails: this session still works.
    (key == QLatin1String(kUsernameKey) ? m_username : m_m3uUrl) = value;
    publish();
    if (co_await m_store.write(key, value) || value.isEmpty()) // nothing to keep: not a failure
        co_return true;
    co_await m_store.remove(key);
    qCWarning(lcLibrary) << "a credential could not be written to the credential store";
    co_return false;
}

QCoro::Task<> VynSecrets::moveOutOfFile()
{
    // Files written before the credentials left them: the user name, an M3U address with
    // credentials, and addresses in favourites and history move to the stored form once.
    bool changed = false;
    try {
        const QString userKey = QString::fromLatin1(kUsernameKey);
        if (const auto user = m_prefs.string(userKey)) {
            const QString value = *user;
            // Left in the file when the credential store cannot keep it: the playlist must not be lost.
            if (co_await write(userKey, value)) {
                m_prefs.remove(userKey);
                changed = true;
            }
        }
        const QString m3uKey = QString::fromLatin1(kM3uUrlKey);
        if (const auto m3u = m_prefs.string(m3uKey)) {
            const QString value = *m3u;
            const QString stored = storedM3uUrl(value);
            if (stored != value && co_await write(m3uKey, value)) {
                m_prefs.setString(m3uKey, stored);
                changed = true;
            }
        }
        publish();
        const QString current = currentSourceKey();
        const QString user = value(QString::fromLatin1(kUsernameKey)).value_or(QString()).trimmed();
        const bool m3uSource = m_prefs.string(QStringLiteral("vyn_playlist_type")) == QStringLiteral("m3u");
        const M3uSecrets m3u = m3uSecrets(value(m3uKey).value_or(QString()));
        // The keys of the lists VynRecords keeps per source, and the channel list of older versions.
        static const QRegularExpression listKey(QStringLiteral("^vyn_([0-9a-f]{20})_(favorites|history)$"));
        QList<QPair<QString, QString>> rewritten;
        for (const QString &key : m_prefs.keys()) {
            const auto match = listKey.match(key);
            const bool legacyChannels = key == u"vyn_live_channels";
            if (!match.hasMatch() && !legacyChannels)
                continue;
            const auto text = m_prefs.string(key);
            if (!text)
                continue;
            // Lists of another configuration: their secrets are unknown, only the Xtream address
            // shape tells where they are.
            const bool other = match.hasMatch() && match.captured(1) != current;
            const QByteArray before = text->toUtf8();
            const QByteArray after = m3uSource ? vynStoredJsonText(before, m3u.user, m3u.pass, other)
                                               : vynStoredJsonText(before, user, m_password, other);
            if (after != before)
                rewritten << qMakePair(key, QString::fromUtf8(after));
        }
        if (!rewritten.isEmpty()) {
            m_prefs.setStrings(rewritten);
            changed = true;
        }
    } catch (const VynError &e) {
        qCWarning(lcLibrary) << "credentials could not be moved out of the preference file:" << e.what();
    }
    if (changed)
        m_prefs.compact();
}

QString VynSecrets::currentSourceKey() const
{
    QStringList values;
    for (const auto &key : kSourceKeys)
        values << value(key).value_or(QString());
    return VynRecords::sourceKeyOf(values);
}

void VynSecrets::publish() const
{
    const QString user = value(QString::fromLatin1(kUsernameKey)).value_or(QString()).trimmed();
    const M3uSecrets m3u = m3uSecrets(value(QString::fromLatin1(kM3uUrlKey)).value_or(QString()));
    vynSetRedactedSecrets({user, m_password, m3u.user, m3u.pass});
    // The values the placeholders of stored addresses stand for: those of the source in use.
    if (m_prefs.string(QStringLiteral("vyn_playlist_type")) == QStringLiteral("m3u"))
        vynSetAddressSecrets(m3u.user, m3u.pass);
    else
        vynSetAddressSecrets(user, m_password);
}

std::optional<QString> VynSecrets::value(const QString &key) const
{
    if (key == QLatin1String(kPasswordKey))
        return m_password.isEmpty() ? std::nullopt : std::optional<QString>(m_password);
    if (key == QLatin1String(kUsernameKey)) // the file holds it only when the store could not
        return m_username.isEmpty() ? m_prefs.string(key) : std::optional<QString>(m_username);
    const std::optional<QString> stored = m_prefs.string(key);
    if (key == QLatin1String(kM3uUrlKey) && stored && !m_m3uUrl.isEmpty() && storedM3uUrl(m_m3uUrl) == *stored)
        return m_m3uUrl;
    return stored;
}

VynSecrets::Sorted VynSecrets::sort(const QList<QPair<QString, QString>> &values) const
{
    Sorted out;
    for (const auto &entry : values) {
        if (entry.first == QLatin1String(kM3uUrlKey)) {
            // The file gets the address with placeholders; the store keeps it as typed, if it differs.
            const QString storedForm = storedM3uUrl(entry.second);
            out.stored << qMakePair(entry.first, storedForm);
            out.secrets << qMakePair(entry.first, storedForm == entry.second ? QString() : entry.second);
        } else if (isSecretKey(entry.first)) {
            out.secrets << entry;
            if (m_prefs.contains(entry.first))
                out.removed << entry.first; // written by an older version
        } else {
            out.stored << entry;
        }
    }
    return out;
}

void VynSecrets::forget(const QString &key)
{
    if (key == QLatin1String(kPasswordKey))
        m_password.clear();
    else if (key == QLatin1String(kUsernameKey))
        m_username.clear();
    else if (key == QLatin1String(kM3uUrlKey))
        m_m3uUrl.clear();
}

QCoro::Task<> VynSecrets::removeStored(QString key) { co_await m_store.remove(key); }

QCoro::Task<> VynSecrets::clear()
{
    m_password.clear();
    m_username.clear();
    m_m3uUrl.clear();
    m_unreadable = false;
    const QStringList secretKeys = {QString::fromLatin1(kPasswordKey), QString::fromLatin1(kUsernameKey),
                                    QString::fromLatin1(kM3uUrlKey)};
    for (const QString &key : secretKeys)
        co_await m_store.remove(key);
}
