#include "vyn_library.h"

#include "vyn_async.h"
#include "vyn_error.h"
#include "vyn_library_log.h"
#include "vyn_redact.h"
#include "vyn_stored_address.h"
#include "vyn_translations.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrl>
#include <QSet>
#include <algorithm>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QCoroTimer>

Q_LOGGING_CATEGORY(lcLibrary, "vyn.library", QtWarningMsg)

namespace {
const QStringList kSourceKeys = {
    QStringLiteral("vyn_playlist_type"), QStringLiteral("vyn_xtream_server"),
    QString::fromLatin1(VynLibrary::kUsernameKey), QString::fromLatin1(VynLibrary::kPasswordKey),
    QString::fromLatin1(VynLibrary::kM3uUrlKey),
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

bool isSecretKey(const QString &key)
{
    return key == QLatin1String(VynLibrary::kPasswordKey) || key == QLatin1String(VynLibrary::kUsernameKey)
        || key == QLatin1String(VynLibrary::kM3uUrlKey);
}
} // namespace

VynLibrary::VynLibrary(QString storePath, QString secretService, QObject *parent)
    : QObject(parent), m_secrets(std::move(secretService)), m_storePath(std::move(storePath))
{
}

VynLibrary::~VynLibrary() = default;

QString VynLibrary::secretServiceName()
{
    const QString name = QStringLiteral("VYN Player");
    // Under Qt's test mode (test programs only) each program keeps its own entries, so tests running
    // side by side, or on a developer's own session, never overwrite each other's or the real password.
    if (QStandardPaths::isTestModeEnabled())
        return name + QStringLiteral(" (") + QCoreApplication::applicationName() + u')';
    return name;
}

VynLibrary *VynLibrary::instance()
{
    static VynLibrary *library = [] {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        return new VynLibrary(dir + QStringLiteral("/vyn_preferences.sqlite"), secretServiceName());
    }();
    return library;
}

QCoro::Task<> VynLibrary::init()
{
    if (!m_store.open(m_storePath))
        throw VynError(m_store.failureText());
    applyLanguage();
    co_await readPassword();
    co_await moveSecretsOutOfFile();
    co_await reloadSource();
}

QCoro::Task<> VynLibrary::readPassword()
{
    // Only an Xtream playlist, or an M3U address kept with placeholders, needs the credential store;
    // then a keyring that is not ready yet (no bus, still locked) gets two more chances before the
    // user is told.
    const QString type = m_store.string(QStringLiteral("vyn_playlist_type")).value_or(QString());
    const QString m3uStored = m_store.string(QString::fromLatin1(kM3uUrlKey)).value_or(QString());
    const bool m3uHeld = m3uStored.contains(QLatin1String(kVynUserPlaceholder))
        || m3uStored.contains(QLatin1String(kVynPassPlaceholder));
    const bool needed = type == QStringLiteral("xtream") || (type == QStringLiteral("m3u") && m3uHeld);
    const std::chrono::milliseconds pauses[] = {std::chrono::milliseconds(300), std::chrono::milliseconds(1000)};
    std::optional<QString> read = co_await m_secrets.read(QString::fromLatin1(kPasswordKey));
    for (const auto pause : pauses) {
        if (read || !needed)
            break;
        co_await QCoro::sleepFor(pause);
        read = co_await m_secrets.read(QString::fromLatin1(kPasswordKey));
    }
    m_password = read.value_or(QString());
    m_passwordUnreadable = !read && needed;
    if (read) { // the store answers: the user name and the M3U address as typed
        const QString userKey = QString::fromLatin1(kUsernameKey);
        const QString m3uKey = QString::fromLatin1(kM3uUrlKey);
        const std::optional<QString> user = co_await m_secrets.read(userKey);
        const std::optional<QString> m3u = co_await m_secrets.read(m3uKey);
        m_username = user.value_or(QString());
        m_m3uUrl = m3u.value_or(QString());
        m_passwordUnreadable = needed && (!user || !m3u);
    }
    if (m_passwordUnreadable)
        qCWarning(lcLibrary) << "the password could not be read from the credential store";
}

QCoro::Task<bool> VynLibrary::writePassword(QString password)
{
    // Kept in memory even when the credential store fails: this session still works.
    m_password = password;
    m_passwordUnreadable = false;
    publishSecrets();
    const QString key = QString::fromLatin1(kPasswordKey);
    if (co_await m_secrets.write(key, password))
        co_return true;
    // The store may still hold the previous password: it must not outlive the new one.
    co_await m_secrets.remove(key);
    qCWarning(lcLibrary) << "the password could not be written to the credential store";
    co_return false;
}

QCoro::Task<bool> VynLibrary::writeSecret(QString key, QString value)
{
    if (key == QLatin1String(kPasswordKey))
        co_return co_await writePassword(value);
    // Kept in memory even when the credential store fails: this session still works.
    (key == QLatin1String(kUsernameKey) ? m_username : m_m3uUrl) = value;
    publishSecrets();
    if (co_await m_secrets.write(key, value) || value.isEmpty()) // nothing to keep: not a failure
        co_return true;
    co_await m_secrets.remove(key);
    qCWarning(lcLibrary) << "a credential could not be written to the credential store";
    co_return false;
}

QString VynLibrary::storedM3uUrl(const QString &url)
{
    const M3uSecrets secrets = m3uSecrets(url);
    return vynStoredAddress(url, secrets.user, secrets.pass);
}

QCoro::Task<> VynLibrary::moveSecretsOutOfFile()
{
    // Files written before the credentials left them: the user name, an M3U address with
    // credentials, and addresses in favourites and history move to the stored form once.
    bool changed = false;
    try {
        const QString userKey = QString::fromLatin1(kUsernameKey);
        if (const auto user = m_store.string(userKey)) {
            const QString value = *user;
            // Left in the file when the credential store cannot keep it: the playlist must not be lost.
            if (co_await writeSecret(userKey, value)) {
                m_store.remove(userKey);
                changed = true;
            }
        }
        const QString m3uKey = QString::fromLatin1(kM3uUrlKey);
        if (const auto m3u = m_store.string(m3uKey)) {
            const QString value = *m3u;
            const QString stored = storedM3uUrl(value);
            if (stored != value && co_await writeSecret(m3uKey, value)) {
                m_store.setString(m3uKey, stored);
                changed = true;
            }
        }
        publishSecrets();
        QStringList values;
        for (const auto &key : kSourceKeys)
            values << stringValue(key).value_or(QString());
        const QString current = computeSourceKey(values);
        const QString user = stringValue(QString::fromLatin1(kUsernameKey)).value_or(QString()).trimmed();
        const bool m3uSource = m_store.string(QStringLiteral("vyn_playlist_type")) == QStringLiteral("m3u");
        const M3uSecrets m3u = m3uSecrets(stringValue(m3uKey).value_or(QString()));
        static const QRegularExpression listKey(QStringLiteral("^vyn_([0-9a-f]{20})_(favorites|history)$"));
        QList<QPair<QString, QString>> rewritten;
        for (const QString &key : m_store.keys()) {
            const auto match = listKey.match(key);
            const bool legacyChannels = key == u"vyn_live_channels";
            if (!match.hasMatch() && !legacyChannels)
                continue;
            const auto text = m_store.string(key);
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
            m_store.setStrings(rewritten);
            changed = true;
        }
    } catch (const VynError &e) {
        qCWarning(lcLibrary) << "credentials could not be moved out of the preference file:" << e.what();
    }
    if (changed)
        m_store.compact();
}

QString VynLibrary::computeSourceKey(const QStringList &values)
{
    const QByteArray digest = QCryptographicHash::hash(values.join(u'\n').toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(20));
}

QCoro::Task<> VynLibrary::reloadSource()
{
    co_await waitForWrites();
    QStringList values;
    for (const auto &key : kSourceKeys)
        values << stringValue(key).value_or(QString());
    m_sourceKey = computeSourceKey(values);
    m_favorites = vynReadMediaList(m_store.string(listKey(QStringLiteral("favorites"))).value_or(QStringLiteral("[]")));
    m_history = vynReadMediaList(m_store.string(listKey(QStringLiteral("history"))).value_or(QStringLiteral("[]")));
    m_unlocked = false;
    publishSecrets();
    emit changed();
}

void VynLibrary::publishSecrets() const
{
    const QString user = stringValue(QString::fromLatin1(kUsernameKey)).value_or(QString()).trimmed();
    const M3uSecrets m3u = m3uSecrets(stringValue(QString::fromLatin1(kM3uUrlKey)).value_or(QString()));
    vynSetRedactedSecrets({user, m_password, m3u.user, m3u.pass});
    // The values the placeholders of stored addresses stand for: those of the source in use.
    if (m_store.string(QStringLiteral("vyn_playlist_type")) == QStringLiteral("m3u"))
        vynSetAddressSecrets(m3u.user, m3u.pass);
    else
        vynSetAddressSecrets(user, m_password);
}

QString VynLibrary::listKey(const QString &name) const
{
    return QStringLiteral("vyn_") + m_sourceKey + u'_' + name;
}

std::optional<QString> VynLibrary::stringValue(const QString &key) const
{
    if (key == QLatin1String(kPasswordKey))
        return m_password.isEmpty() ? std::nullopt : std::optional<QString>(m_password);
    if (key == QLatin1String(kUsernameKey)) // the file holds it only when the store could not
        return m_username.isEmpty() ? m_store.string(key) : std::optional<QString>(m_username);
    const std::optional<QString> stored = m_store.string(key);
    if (key == QLatin1String(kM3uUrlKey) && stored && !m_m3uUrl.isEmpty() && storedM3uUrl(m_m3uUrl) == *stored)
        return m_m3uUrl;
    return stored;
}

bool VynLibrary::autoRefresh() const
{
    return m_store.boolean(QStringLiteral("vyn_auto_refresh")).value_or(true);
}

QString VynLibrary::languageCode() const
{
    return m_store.string(QStringLiteral("vyn_app_language")).value_or(QStringLiteral("fr"));
}

bool VynLibrary::isRtl() const
{
    return languageCode().toLower() == QLatin1String("ar");
}

QString VynLibrary::subtitleMode() const
{
    return m_store.string(QStringLiteral("vyn_subtitle_mode")).value_or(QStringLiteral("auto"));
}

QString VynLibrary::audioLanguageCode() const
{
    return m_store.string(QStringLiteral("vyn_audio_language")).value_or(QStringLiteral("fr"));
}

double VynLibrary::speed() const
{
    return m_store.real(QStringLiteral("vyn_playback_speed")).value_or(1.0);
}

bool VynLibrary::highFocus() const
{
    return m_store.boolean(QStringLiteral("vyn_high_focus")).value_or(false);
}

bool VynLibrary::homeAnimations() const
{
    return m_store.boolean(QStringLiteral("vyn_home_animations")).value_or(true);
}

bool VynLibrary::parental() const
{
    return m_store.contains(QStringLiteral("vyn_pin_hash"));
}

VynTvQuality VynLibrary::tvQuality() const
{
    const QString q = m_store.string(QStringLiteral("vyn_tv_quality")).value_or(QString());
    if (q == QLatin1String("best"))
        return VynTvQuality::Best;
    if (q == QLatin1String("economy"))
        return VynTvQuality::Economy;
    return VynTvQuality::Automatic;
}

void VynLibrary::bumpRevision()
{
    applyLanguage(); // before the signal: whatever rebuilds on it finds the new language's texts
    ++m_settingsRevision;
    emit settingsRevisionChanged();
}

namespace {
// Keys whose stored value is a double: QML hands a whole number (2) over as an integer.
bool isDoubleKey(const QString &key)
{
    return key == QLatin1String("vyn_playback_speed");
}

bool isWholeNumber(int type)
{
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
        || type == QMetaType::ULongLong;
}
} // namespace

QCoro::Task<> VynLibrary::setValue(QString key, QVariant value)
{
    if (isWholeNumber(value.typeId()) && isDoubleKey(key))
        value = QVariant(value.toDouble());
    const int type = value.typeId();
    if (type != QMetaType::Bool && type != QMetaType::QString && type != QMetaType::Double)
        throw VynArgumentError(QStringLiteral("value"), QStringLiteral("Unsupported preference type"));
    if (isSecretKey(key)) {
        if (type != QMetaType::QString)
            throw VynArgumentError(QStringLiteral("value"), QStringLiteral("Unsupported preference type"));
        QList<QPair<QString, QString>> one{qMakePair(key, value.toString())}; // named: see setStrings
        co_await setStrings(std::move(one));
        co_return;
    } else if (type == QMetaType::Bool) {
        m_store.setBool(key, value.toBool());
    } else if (type == QMetaType::QString) {
        m_store.setString(key, value.toString());
        publishSecrets();
    } else {
        m_store.setDouble(key, value.toDouble());
    }
    bumpRevision();
    emit changed();
}

void VynLibrary::applyLanguage()
{
    const QString code = languageCode();
    if (code == m_appliedLanguage)
        return;
    m_appliedLanguage = code;
    vynUseInterfaceLanguage(code);
    emit languageChanged();
}

QCoro::Task<bool> VynLibrary::setStrings(QList<QPair<QString, QString>> values)
{
    QList<QPair<QString, QString>> stored;
    QList<QPair<QString, QString>> secrets;
    QStringList removed;
    for (const auto &entry : values) {
        if (entry.first == QLatin1String(kM3uUrlKey)) {
            // The file gets the address with placeholders; the store keeps it as typed, if it differs.
            const QString storedForm = storedM3uUrl(entry.second);
            stored << qMakePair(entry.first, storedForm);
            secrets << qMakePair(entry.first, storedForm == entry.second ? QString() : entry.second);
        } else if (isSecretKey(entry.first)) {
            secrets << entry;
            if (m_store.contains(entry.first))
                removed << entry.first; // written by an older version
        } else {
            stored << entry;
        }
    }
    m_store.replaceStrings(stored, removed);
    bool kept = true;
    for (const auto &[key, secret] : std::as_const(secrets)) {
        const QString k = key;
        const QString v = secret;
        const bool written = co_await writeSecret(k, v);
        kept = kept && written;
    }
    publishSecrets();
    bumpRevision();
    emit changed();
    co_return kept;
}

QCoro::Task<> VynLibrary::removeValue(QString key)
{
    if (key == QLatin1String(kPasswordKey)) {
        m_password.clear();
    } else {
        if (key == QLatin1String(kUsernameKey))
            m_username.clear();
        else if (key == QLatin1String(kM3uUrlKey))
            m_m3uUrl.clear();
        if (m_store.contains(key))
            m_store.remove(key);
    }
    if (isSecretKey(key))
        co_await m_secrets.remove(key);
    publishSecrets();
}

QCoro::Task<> VynLibrary::reset()
{
    co_await waitForWrites();
    QStringList doomed;
    for (const auto &key : m_store.keys())
        if (key.startsWith(QLatin1String("vyn_")))
            doomed << key;
    m_store.removeAll(doomed);
    m_password.clear();
    m_username.clear();
    m_m3uUrl.clear();
    m_passwordUnreadable = false;
    const QStringList secretKeys = {QString::fromLatin1(kPasswordKey), QString::fromLatin1(kUsernameKey),
                                    QString::fromLatin1(kM3uUrlKey)};
    for (const QString &key : secretKeys)
        co_await m_secrets.remove(key);
    m_store.compact();
    co_await reloadSource();
    bumpRevision();
}

QCoro::Task<> VynLibrary::save(QString name, QList<VynMedia> list)
{
    // Writes are SQLite commits made in call order on this thread, so a list saved later can never
    // be overwritten by one saved earlier, and a crash leaves the old or the new text.
    const QString text = vynWriteMediaList(list);
    m_store.setString(listKey(name), text);
    co_return;
}

QCoro::Task<> VynLibrary::record(VynMedia media)
{
    QList<VynMedia> next;
    next.reserve(std::min<qsizetype>(m_history.size() + 1, kHistoryLimit));
    next << media;
    const QString identity = media.identity();
    for (const auto &m : std::as_const(m_history)) {
        if (next.size() >= kHistoryLimit)
            break;
        if (m.identity() != identity)
            next << m;
    }
    co_await replaceList(QStringLiteral("history"), std::move(next));
}

QCoro::Task<> VynLibrary::replaceList(QString name, QList<VynMedia> next)
{
    QList<VynMedia> &list = name == QLatin1String("favorites") ? m_favorites : m_history;
    const QList<VynMedia> before = list;
    list = std::move(next);
    emit changed();
    try {
        co_await save(name, list);
    } catch (const VynError &) {
        // Not saved: memory goes back to what the file holds, and the user hears of it.
        list = before;
        emit changed();
        emit saveFailed(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Enregistrement impossible")));
        throw;
    }
}

std::optional<VynMedia> VynLibrary::previous(const VynMedia &media) const
{
    const QString identity = media.identity();
    for (const auto &m : m_history)
        if (m.identity() == identity)
            return m;
    return std::nullopt;
}

bool VynLibrary::isFavorite(const VynMedia &media) const
{
    const QString identity = media.identity();
    return std::any_of(m_favorites.cbegin(), m_favorites.cend(),
                       [&](const VynMedia &m) { return m.identity() == identity; });
}

QCoro::Task<> VynLibrary::toggleFavorite(VynMedia media)
{
    QList<VynMedia> next;
    if (isFavorite(media)) {
        const QString identity = media.identity();
        for (const auto &m : std::as_const(m_favorites))
            if (m.identity() != identity)
                next << m;
    } else {
        next = m_favorites;
        next << media;
    }
    co_await replaceList(QStringLiteral("favorites"), std::move(next));
}

QCoro::Task<> VynLibrary::clearHistory()
{
    co_await replaceList(QStringLiteral("history"), {});
}

namespace {
QString sourceUrl(const QJsonObject &source)
{
    const QJsonValue v = source.value(u"url");
    return v.isString() ? v.toString() : vynText(v);
}
} // namespace

QCoro::Task<> VynLibrary::migrateTv(QList<VynMedia> channels)
{
    // Only the texts the stored channel records look for are indexed: a catalog of 50,000 channels
    // then costs one pass of set look-ups, not a table of every id and address.
    QSet<QString> wanted;
    for (const QList<VynMedia> *list : {&m_favorites, &m_history})
        for (const auto &record : *list) {
            if (record.kind != QLatin1String("TV"))
                continue;
            wanted.insert(record.id);
            wanted.insert(record.url);
            for (const auto &source : record.liveSources)
                wanted.insert(sourceUrl(source));
        }
    QHash<QString, qsizetype> lookup; // text → index into channels; a later entry replaces an earlier one
    for (qsizetype i = 0; i < channels.size() && !wanted.isEmpty(); ++i) {
        const auto &c = channels[i];
        if (wanted.contains(c.id))
            lookup.insert(c.id, i);
        for (const auto &alt : c.alternativeIds)
            if (!alt.isEmpty() && wanted.contains(alt))
                lookup.insert(alt, i);
        for (const auto &source : c.liveSources) {
            const QJsonValue url = source.value(u"url");
            if (url.isString() ? wanted.contains(url.toString()) : wanted.contains(vynText(url)))
                lookup.insert(sourceUrl(source), i);
        }
    }
    const auto migrate = [&](const QList<VynMedia> &list) {
        QSet<QString> taken;
        QList<VynMedia> out;
        for (const auto &record : list) {
            const VynMedia *candidate = &record;
            if (record.kind == QLatin1String("TV")) {
                auto it = lookup.constFind(record.id);
                if (it == lookup.cend())
                    it = lookup.constFind(record.url);
                if (it != lookup.cend()) {
                    candidate = &channels[*it];
                } else {
                    for (const auto &source : record.liveSources) {
                        const auto hit = lookup.constFind(sourceUrl(source));
                        if (hit != lookup.cend()) {
                            candidate = &channels[*hit];
                            break;
                        }
                    }
                }
            }
            const QString identity = candidate->identity();
            if (!taken.contains(identity)) {
                taken.insert(identity);
                out << *candidate;
            }
        }
        return out;
    };
    QList<VynMedia> favorites = migrate(m_favorites);
    QList<VynMedia> history = migrate(m_history);
    if (vynWriteMediaList(favorites) == vynWriteMediaList(m_favorites)
        && vynWriteMediaList(history) == vynWriteMediaList(m_history))
        co_return;
    // Both lists in one transaction: a record is never in the old form in one and the new in the other.
    try {
        m_store.setStrings({{listKey(QStringLiteral("favorites")), vynWriteMediaList(favorites)},
                            {listKey(QStringLiteral("history")), vynWriteMediaList(history)}});
    } catch (const VynError &) {
        emit saveFailed(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Enregistrement impossible")));
        throw;
    }
    m_favorites = favorites;
    m_history = history;
    emit changed();
}

QCoro::Task<> VynLibrary::waitForWrites()
{
    // Every write has completed by the time its call returns (see save).
    co_return;
}

QString VynLibrary::hashPin(const QString &pin, const QString &salt)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((salt + u':' + pin).toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool VynLibrary::checkPin(const QString &pin) const
{
    const auto stored = m_store.string(QStringLiteral("vyn_pin_hash"));
    if (!stored)
        return false;
    return *stored == hashPin(pin, m_store.string(QStringLiteral("vyn_pin_salt")).value_or(QString()));
}

QCoro::Task<> VynLibrary::setPin(QString pin)
{
    QStringList parts;
    auto *rng = QRandomGenerator::system(); // the operating system's secure source
    for (int i = 0; i < 12; ++i)
        parts << QString::number(rng->bounded(256));
    const QString salt = parts.join(u'-');
    m_store.setStrings({{QStringLiteral("vyn_pin_salt"), salt}, {QStringLiteral("vyn_pin_hash"), hashPin(pin, salt)}});
    m_unlocked = false;
    emit changed();
    co_return;
}

QCoro::Task<> VynLibrary::removePin()
{
    m_store.removeAll({QStringLiteral("vyn_pin_hash"), QStringLiteral("vyn_pin_salt")});
    m_unlocked = false;
    emit changed();
    co_return;
}

void VynLibrary::setUnlocked(bool unlocked)
{
    if (m_unlocked == unlocked)
        return;
    m_unlocked = unlocked;
    emit changed();
}

void VynLibrary::lockNow()
{
    setUnlocked(false);
}

void VynLibrary::set(const QString &key, const QVariant &value)
{
    vynDetach(setValue(key, value));
}

QString VynLibrary::translate(const QString &french, const QString &english) const
{
    return vynTranslateFor(languageCode(), french, english);
}

QString VynLibrary::label(const QString &french) const
{
    return vynTranslateFor(languageCode(), french);
}
