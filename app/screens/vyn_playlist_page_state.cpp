#include "vyn_playlist_page_state.h"

#include "vyn_async.h"
#include "vyn_cache_cleanup.h"
#include "vyn_channels.h"
#include "vyn_clock.h"
#include "vyn_dialogs.h"
#include "vyn_error.h"
#include "vyn_http.h"
#include "vyn_keys.h"
#include "vyn_library.h"
#include "vyn_translations.h"
#include "vyn_live_cache.h"
#include "vyn_live_loader.h"
#include "vyn_playlist_url.h"
#include "vyn_xtream.h"

#include <QCoroFuture>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QtConcurrent>

using namespace std::chrono_literals;

namespace {
// Focus target ids: move() takes and returns them and focusRequested carries them, so the view has
// to use the same strings for its items.
const QString kName = QStringLiteral("playlist-name");
const QString kServer = QStringLiteral("playlist-server");
const QString kUsername = QStringLiteral("playlist-username");
const QString kPassword = QStringLiteral("playlist-password");
const QString kM3u = QStringLiteral("playlist-m3u");
const QString kTileXtream = QStringLiteral("playlist-type-xtream");
const QString kTileM3u = QStringLiteral("playlist-type-m3u");
const QString kDelete = QStringLiteral("playlist-delete");
const QString kSave = QStringLiteral("playlist-save");
const QString kValidate = QStringLiteral("playlist-validate");

const QString kXtream = QStringLiteral("xtream");
const QString kM3uType = QStringLiteral("m3u");
const QString kUntested = QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Non testé"));
const QString kPasswordUnreadable =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Mot de passe introuvable dans le trousseau"));
const QString kPasswordToType = QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Mot de passe à saisir"));
const QString kPasswordNotSaved =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Mot de passe non enregistré dans le trousseau"));

// The six configuration keys and everything the deletion removes, in the order they are removed.
const QStringList kErasedKeys = {
    QStringLiteral("vyn_playlist_name"), QStringLiteral("vyn_playlist_type"), QStringLiteral("vyn_xtream_server"),
    QStringLiteral("vyn_xtream_username"), QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral("vyn_m3u_url"),
    QStringLiteral("vyn_live_categories"), QStringLiteral("vyn_live_channels"), QStringLiteral("vyn_playlist_last_test"),
};

// Turns the validation's verdict into a focus target, so that valid() can send the user to the
// field to correct.
QString fieldFor(VynPlaylistValidation::Field field)
{
    switch (field) {
    case VynPlaylistValidation::Field::Name: return kName;
    case VynPlaylistValidation::Field::Server: return kServer;
    case VynPlaylistValidation::Field::Username: return kUsername;
    case VynPlaylistValidation::Field::Password: return kPassword;
    case VynPlaylistValidation::Field::M3uUrl: return kM3u;
    case VynPlaylistValidation::Field::None: break;
    }
    // Reached for None: a null id, which names no target.
    return QString();
}

// Paths are appended with their own leading slash, so trailing ones are cut first: " host// "
// becomes "host", and the login path then follows with a single slash.
QString serverOf(const QString &field)
{
    QString server = field.trimmed();
    while (server.endsWith(u'/'))
        server.chop(1);
    return server;
}

} // namespace

VynPlaylistPageState::VynPlaylistPageState(QObject *parent) : VynPlaylistPageState(VynLibrary::instance(), parent) {}

VynPlaylistPageState::VynPlaylistPageState(VynLibrary *library, QObject *parent) : QObject(parent), m_library(library)
{
    // The notice about an unprotected password follows the library.
    connect(m_library, &VynLibrary::changed, this, &VynPlaylistPageState::passwordAtRiskChanged);
}

// Unknown types and the current type are ignored without a signal, so m_type stays one of the two
// known values and choosing the same tile again changes nothing.
void VynPlaylistPageState::setType(const QString &type)
{
    if (type == m_type || (type != kXtream && type != kM3uType))
        return;
    m_type = type;
    emit changed();
}

void VynPlaylistPageState::setPasswordHidden(bool hidden)
{
    if (hidden == m_passwordHidden)
        return;
    m_passwordHidden = hidden;
    emit changed();
}

// Shared by the text setters: `field` is a reference to the member to change. An equal value emits
// nothing, which keeps a two-way binding from echoing back and forth.
void VynPlaylistPageState::setField(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void VynPlaylistPageState::setStatus(const QString &status)
{
    m_status = status;
    emit changed();
}

// m_busy is the lock shared by saveTask and validateAndLoadTask. It must be set before their first
// wait, or a second press could start another run in between.
void VynPlaylistPageState::setBusy(bool busy)
{
    m_busy = busy;
    emit changed();
}

// The French text serves as the key for the library's label, so callers pass the French wording
// and the message carries whatever label() gives for it.
void VynPlaylistPageState::notify(const QString &french)
{
    emit message(m_library->label(french));
}

bool VynPlaylistPageState::credentialStoreMissing() const { return !m_library->passwordProtected(); }

bool VynPlaylistPageState::passwordAtRisk() const
{
    // The last operand tests whether a password entry is present, not what it contains; without an
    // entry there is nothing to warn about.
    return !m_library->passwordProtected() && m_library->stringValue(QString::fromLatin1(VynLibrary::kPasswordKey));
}

QString VynPlaylistPageState::m3uNote() const
{
    if (m_type != kM3uType)
        return QString();
    bool converted = false;
    vynNormalizePlaylist(QVariantMap{{QStringLiteral("type"), kM3uType}, {QStringLiteral("url"), m_m3uUrl.trimmed()}},
                         &converted);
    if (!converted)
        return QString();
    return m_library->label(QString::fromUtf8(QT_TRANSLATE_NOOP(
        "Vyn",
        "Lien d’export Xtream : il sera enregistré comme serveur Xtream, avec son utilisateur et son mot de passe.")));
}

void VynPlaylistPageState::load()
{
    const auto read = [this](const char *key) { return m_library->stringValue(QString::fromLatin1(key)).value_or(QString()); };
    m_name = read("vyn_playlist_name");
    const QString type = m_library->stringValue(QStringLiteral("vyn_playlist_type")).value_or(kXtream);
    m_type = type == kM3uType ? kM3uType : kXtream; // the page knows two kinds only
    m_m3uUrl = read("vyn_m3u_url");
    m_server = read("vyn_xtream_server");
    m_username = read("vyn_xtream_username");
    m_password = read(VynLibrary::kPasswordKey);
    if (m_closed)
        return;
    // A password that could not be read is the one value to type: the focus waits on it.
    const bool passwordToType = m_type == kXtream && m_library->passwordUnreadable();
    if (passwordToType)
        m_status = m_library->passwordProtected() ? kPasswordUnreadable : kPasswordToType;
    m_loading = false;
    emit changed();
    emit focusRequested(passwordToType ? kPassword : kName);
}

QString VynPlaylistPageState::move(const QString &target, int key, bool autoRepeat)
{
    const bool xtream = m_type == kXtream;
    const QString field = xtream ? kPassword : kM3u;
    const QString tile = xtream ? kTileXtream : kTileM3u;
    if (target == kName) {
        if (key == Qt::Key_Down || vynIsSubmitKey(key))
            return tile;
    } else if (target == kTileXtream || target == kTileM3u) {
        const bool isXtreamTile = target == kTileXtream;
        if (key == Qt::Key_Up)
            return kName;
        if (key == Qt::Key_Right && isXtreamTile)
            return kTileM3u;
        if (key == Qt::Key_Left && !isXtreamTile)
            return kTileXtream;
        // Down changes the type on a repeat too; OK only on the first press.
        if (key == Qt::Key_Down || (vynIsActivateKey(key) && !autoRepeat)) {
            setType(isXtreamTile ? kXtream : kM3uType);
            return isXtreamTile ? kServer : kM3u;
        }
    } else if (target == kServer) {
        if (key == Qt::Key_Up)
            return kTileXtream;
        if (key == Qt::Key_Down || vynIsSubmitKey(key))
            return kUsername;
    } else if (target == kUsername) {
        if (key == Qt::Key_Up)
            return kServer;
        if (key == Qt::Key_Down || vynIsSubmitKey(key))
            return kPassword;
    } else if (target == kPassword) {
        if (key == Qt::Key_Up)
            return kUsername;
        if (key == Qt::Key_Down || vynIsSubmitKey(key))
            return kSave;
    } else if (target == kM3u) {
        if (key == Qt::Key_Up)
            return kTileM3u;
        if (key == Qt::Key_Down || vynIsSubmitKey(key))
            return kSave;
    } else if (target == kDelete) {
        if (key == Qt::Key_Up)
            return field;
        if (key == Qt::Key_Right)
            return kSave;
    } else if (target == kSave) {
        if (key == Qt::Key_Up)
            return field;
        if (key == Qt::Key_Left)
            return kDelete;
        if (key == Qt::Key_Right)
            return kValidate;
    } else if (target == kValidate) {
        if (key == Qt::Key_Up)
            return field;
        if (key == Qt::Key_Left)
            return kSave;
    }
    return QString();
}

// Checks the form and reports the first thing to correct by message and focus. It can also change
// the page's fields, so it has to run before snapshot() is taken.
bool VynPlaylistPageState::valid()
{
    VynPlaylistForm form{m_type, m_name, m_server, m_username, m_password, m_m3uUrl};
    const VynPlaylistValidation result = vynValidatePlaylist(form);
    // The validation works on a copy that it may rewrite. Type, server, username and password are
    // taken back, so the page shows and stores what was actually checked.
    if (form.type != m_type || form.server != m_server || form.username != m_username || form.password != m_password) {
        m_type = form.type;
        m_server = form.server;
        m_username = form.username;
        m_password = form.password;
        emit changed();
    }
    if (!result.ok) {
        notify(result.message);
        emit focusRequested(fieldFor(result.focus));
    }
    return result.ok;
}

void VynPlaylistPageState::save()
{
    // The task is detached, so nobody waits for it or stops it when the page goes away; the guard
    // inside saveTask covers that case.
    vynDetach(saveTask());
}

void VynPlaylistPageState::validateAndLoad()
{
    vynDetach(validateAndLoadTask());
}

void VynPlaylistPageState::clear(QQuickItem *context)
{
    vynDetach(clearTask(context));
}

QCoro::Task<> VynPlaylistPageState::saveTask()
{
    if (!valid() || m_busy)
        co_return;
    QPointer guard(this);
    setBusy(true);
    bool stored = true;
    bool passwordKept = true;
    try {
        passwordKept = co_await storeBaseConfig(m_library, snapshot());
    } catch (...) {
        stored = false;
    }
    if (!guard || m_closed)
        co_return;
    setBusy(false);
    // A failed write must not read as a success.
    if (!stored) {
        notify(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Enregistrement impossible")));
    } else if (!passwordKept) {
        setStatus(kPasswordNotSaved);
        notify(kPasswordNotSaved);
    } else {
        notify(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Playlist enregistrée")));
    }
}

// A copy by value: edits made while a task waits cannot alter what is being stored or loaded.
VynPlaylistForm VynPlaylistPageState::snapshot() const
{
    return VynPlaylistForm{m_type, m_name, m_server, m_username, m_password, m_m3uUrl};
}

QCoro::Task<bool> VynPlaylistPageState::storeBaseConfig(VynLibrary *library, VynPlaylistForm form)
{
    QString before = library->sourceKey();
    // A password that could not be read (no credential store kept it) left the source's key unknown:
    // typing it again changes no source when the other values are those stored, so nothing is
    // cleared and the favourites of the source come back.
    if (library->passwordUnreadable()) {
        const auto stored = [library](const char *key) {
            return library->stringValue(QString::fromLatin1(key)).value_or(QString());
        };
        before = VynLibrary::computeSourceKey({stored("vyn_playlist_type"), stored("vyn_xtream_server"),
                                               stored(VynLibrary::kUsernameKey), form.password,
                                               stored(VynLibrary::kM3uUrlKey)});
    }
    const QList<QPair<QString, QString>> values = {
        {QString::fromUtf8("vyn_playlist_name"), form.name.trimmed()},
        {QString::fromUtf8("vyn_playlist_type"), form.type},
        {QString::fromUtf8("vyn_xtream_server"), form.server.trimmed()},
        {QString::fromUtf8("vyn_xtream_username"), form.username.trimmed()},
        {QString::fromLatin1(VynLibrary::kPasswordKey), form.password},
        {QString::fromUtf8("vyn_m3u_url"), form.m3uUrl.trimmed()},
    };
    // The five stored keys in one transaction, then the password to the credential store.
    const bool passwordKept = co_await library->setStrings(values);
    co_await library->reloadSource();
    if (library->sourceKey() != before)
        co_await vynClearCache();
    co_return passwordKept;
}

QCoro::Task<> VynPlaylistPageState::validateAndLoadTask()
{
    if (!valid() || m_busy)
        co_return;
    QPointer guard(this);
    setBusy(true);
    setStatus(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Connexion en cours…")));
    const VynPlaylistForm form = snapshot();
    VynLibrary *library = m_library;
    // The new configuration is tried before anything is stored: until it has answered, the playlist
    // that works stays the active one, with its keys, its catalog and its caches.
    std::optional<VynLoadedLive> loaded;
    std::exception_ptr failure;
    try {
        loaded = co_await vynLoadLiveLists(liveSourceOf(form));
    } catch (...) {
        failure = std::current_exception();
    }
    bool stored = false;
    bool passwordKept = true;
    if (loaded) {
        try {
            passwordKept = co_await storeBaseConfig(library, form);
            co_await vynWriteLiveCacheText(loaded->categories, loaded->channels);
            co_await library->setValue(QString::fromUtf8("vyn_playlist_last_test"),
                                       VynClock::now().toLocalTime().toString(Qt::ISODateWithMs));
            stored = true;
        } catch (...) {
        }
    }
    if (!guard || m_closed)
        co_return;
    setBusy(false);
    if (loaded && stored) {
        QString status = vynTranslate(QT_TRANSLATE_NOOP("Vyn", "%1 chaînes • %2 catégories chargées"),
                                      QStringLiteral("%1 channels • %2 categories loaded"))
                             .arg(loaded->channelCount)
                             .arg(loaded->categoryCount);
        const QString notice = vynLiveLoadNoticeText(*loaded, m_library->languageCode());
        if (!notice.isEmpty())
            status += QStringLiteral(" • ") + notice;
        setStatus(status);
        notify(vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Connexion OK : %1 chaînes chargées"),
                            QStringLiteral("Connected: %1 channels loaded"))
                   .arg(loaded->channelCount));
        if (!passwordKept) // it works for this session only
            setStatus(kPasswordNotSaved);
    } else if (loaded) {
        setStatus(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Échec de connexion")));
        notify(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Enregistrement impossible")));
    } else {
        // What failed, without the address or the account.
        const QString reason = vynLiveLoadFailureText(failure, m_library->languageCode());
        setStatus(m_library->label(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Échec de connexion")))
                  + QStringLiteral(" : ") + reason);
        emit message(reason);
    }
}

VynLiveSource VynPlaylistPageState::liveSourceOf(const VynPlaylistForm &form)
{
    VynLiveSource source;
    if (form.type == kM3uType) {
        source.m3u = true;
        source.m3uAddress = form.m3uUrl.trimmed();
    } else {
        source.xtream.base = serverOf(form.server);
        source.xtream.user = form.username.trimmed();
        source.xtream.pass = form.password;
    }
    return source;
}

QCoro::Task<> VynPlaylistPageState::clearTask(QQuickItem *context)
{
    QPointer guard(this);
    QVariantMap properties;
    properties.insert(QString::fromUtf8("title"),
                      QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Supprimer la playlist ?")));
    properties.insert(QString::fromUtf8("text"),
                      QString::fromUtf8(QT_TRANSLATE_NOOP(
                          "Vyn", "Les identifiants et les chaînes enregistrés sur cet appareil seront effacés.")));
    properties.insert(QString::fromUtf8("cancelText"), QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "ANNULER")));
    properties.insert(QString::fromUtf8("confirmText"), QString::fromUtf8("SUPPRIMER"));
    properties.insert(QString::fromUtf8("icon"), QString::fromUtf8("playlist"));
    properties.insert(QString::fromUtf8("danger"), true);
    const QVariant answer = co_await vynShowDialog(context, QString::fromUtf8("VynConfirmDialog.qml"), properties);
    if (!guard || m_closed)
        co_return;
    if (answer.typeId() != QMetaType::Bool || !answer.toBool())
        co_return;
    co_await erase();
}

QCoro::Task<> VynPlaylistPageState::erase()
{
    QPointer guard(this);
    VynLibrary *library = m_library;
    QFile::remove(vynLiveCacheFile()); // a file that cannot be deleted is left; the keys go anyway
    for (const QString &key : kErasedKeys)
        co_await library->removeValue(key);
    library->compactStore(); // no old copy of the removed keys stays in the file or its log
    if (!guard)
        co_return;
    m_name.clear();
    m_server.clear();
    m_username.clear();
    m_password.clear();
    m_m3uUrl.clear();
    emit changed();
    if (m_closed)
        co_return;
    m_type = kXtream;
    m_status = kUntested;
    emit changed();
    emit focusRequested(kName);
    notify(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Playlist supprimée")));
}
