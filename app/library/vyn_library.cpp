#include "vyn_library.h"

#include "vyn_async.h"
#include "vyn_error.h"
#include "vyn_library_log.h"
#include "vyn_translations.h"

#include <QCoreApplication>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcLibrary, "vyn.library", QtWarningMsg)

VynLibrary::VynLibrary(QString storePath, QString secretService, QObject *parent)
    : QObject(parent), m_secrets(m_store, std::move(secretService)), m_storePath(std::move(storePath))
{
    connect(&m_preferences, &VynPreferences::revisionChanged, this, &VynLibrary::settingsRevisionChanged);
    connect(&m_preferences, &VynPreferences::languageChanged, this, &VynLibrary::languageChanged);
    connect(&m_records, &VynRecords::changed, this, &VynLibrary::changed);
    connect(&m_records, &VynRecords::saveFailed, this, &VynLibrary::saveFailed);
    connect(&m_parental, &VynParentalControl::changed, this, &VynLibrary::changed);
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
    // Created on the first call and kept until the process ends. The constructor only notes the
    // path and the service name, so init() has to be awaited before preferences are read.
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
    m_preferences.applyLanguage();
    co_await m_secrets.read();
    co_await m_secrets.moveOutOfFile();
    co_await reloadSource();
}

QCoro::Task<> VynLibrary::reloadSource()
{
    co_await waitForWrites();
    m_records.load(m_secrets.currentSourceKey());
    m_parental.lockQuietly();
    m_secrets.publish();
    emit changed();
}

QCoro::Task<> VynLibrary::setValue(QString key, QVariant value)
{
    value = VynPreferences::checked(key, std::move(value));
    if (VynSecrets::isSecretKey(key)) {
        if (value.typeId() != QMetaType::QString)
            throw VynArgumentError(QStringLiteral("value"), QStringLiteral("Unsupported preference type"));
        QList<QPair<QString, QString>> one{qMakePair(key, value.toString())}; // named: see setStrings
        co_await setStrings(std::move(one));
        co_return;
    }
    m_preferences.write(key, value);
    if (value.typeId() == QMetaType::QString)
        m_secrets.publish(); // the playlist type chooses which credentials stored addresses stand for
    bumpRevision();
    emit changed();
}

QCoro::Task<bool> VynLibrary::setStrings(QList<QPair<QString, QString>> values)
{
    const VynSecrets::Sorted sorted = m_secrets.sort(values);
    m_store.replaceStrings(sorted.stored, sorted.removed);
    bool kept = true;
    for (const auto &[key, secret] : sorted.secrets) {
        const QString k = key;
        const QString v = secret;
        const bool written = co_await m_secrets.write(k, v);
        // Without a credential store the user name stays in the file, so that the next start asks for
        // the password only; the password, and an address that carries one, never rest in a file.
        if (!written && k == QLatin1String(kUsernameKey) && !v.isEmpty())
            m_store.replaceStrings({qMakePair(k, v)}, {});
        kept = kept && written;
    }
    m_secrets.publish();
    bumpRevision();
    emit changed();
    co_return kept;
}

bool VynLibrary::takeStartPasswordRequest()
{
    if (m_startPasswordAsked)
        return false;
    m_startPasswordAsked = true;
    return !passwordProtected() && passwordUnreadable()
           && m_secrets.value(QStringLiteral("vyn_playlist_type")) == QStringLiteral("xtream");
}

QCoro::Task<> VynLibrary::removeValue(QString key)
{
    m_secrets.forget(key);
    // The password never reaches the file; any other key may (the user name of an older version).
    if (key != QLatin1String(kPasswordKey) && m_store.contains(key))
        m_store.remove(key);
    if (VynSecrets::isSecretKey(key))
        co_await m_secrets.removeStored(key);
    m_secrets.publish();
}

QCoro::Task<> VynLibrary::reset()
{
    co_await waitForWrites();
    QStringList doomed;
    for (const auto &key : m_store.keys())
        if (key.startsWith(QLatin1String("vyn_")))
            doomed << key;
    m_store.removeAll(doomed);
    co_await m_secrets.clear();
    m_store.compact();
    co_await reloadSource();
    bumpRevision();
}

QCoro::Task<> VynLibrary::waitForWrites()
{
    // Every write has completed by the time its call returns (see VynRecords::save).
    co_return;
}

void VynLibrary::lockNow()
{
    setUnlocked(false);
}

void VynLibrary::set(const QString &key, const QVariant &value)
{
    // A QCoro task runs at once up to its first wait, so a plain preference is already written
    // when this returns, while a credential may still be on its way to the store.
    vynDetach(setValue(key, value));
}

QString VynLibrary::translate(const QString &french, const QString &english) const
{
    return vynTranslateFor(languageCode(), french, english);
}

QString VynLibrary::label(const QString &french) const { return vynTranslateFor(languageCode(), french); }
