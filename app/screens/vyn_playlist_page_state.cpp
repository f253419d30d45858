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
    return QString();
}

QString textOr(const QJsonValue &value, const QString &fallback)
{
    const QString text = vynJsonText(value);
    return text.isNull() ? fallback : text;
}

QString serverOf(const QString &field)
{
    QString server = field.trimmed();
    while (server.endsWith(u'/'))
        server.chop(1);
    return server;
}

// A JSON answer of the test; the status rule comes first.
QCoro::Task<QJsonValue> fetchJson(QString address, std::chrono::milliseconds limit)
{
    const VynHttpResponse response = co_await vynHttpGet(address, limit);
    if (response.status != 200)
        throw VynHttpStatusError(response.status, QString::fromUtf8("serveur ") + QString::number(response.status));
    const VynJsonPayload payload = co_await vynDecodeJsonBodyAsync(response.body, response.contentType);
    co_return payload.value;
}
} // namespace

VynPlaylistPageState::VynPlaylistPageState(QObject *parent) : VynPlaylistPageState(VynLibrary::instance(), parent) {}

VynPlaylistPageState::VynPlaylistPageState(VynLibrary *library, QObject *parent) : QObject(parent), m_library(library)
{
    // The notice about an unprotected password follows the library.
    connect(m_library, &VynLibrary::changed, this, &VynPlaylistPageState::passwordAtRiskChanged);
}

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

void VynPlaylistPageState::setBusy(bool busy)
{
    m_busy = busy;
    emit changed();
}

void VynPlaylistPageState::notify(const QString &french)
{
    emit message(m_library->label(french));
}

bool VynPlaylistPageState::credentialStoreMissing() const { return !m_library->passwordProtected(); }

bool VynPlaylistPageState::passwordAtRisk() const
{
    return !m_library->passwordProtected() && m_library->stringValue(QString::fromLatin1(VynLibrary::kPasswordKey));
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

bool VynPlaylistPageState::valid()
{
    VynPlaylistForm form{m_type, m_name, m_server, m_username, m_password, m_m3uUrl};
    const VynPlaylistValidation result = vynValidatePlaylist(form);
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
    std::optional<Loaded> loaded;
    bool passwordKept = true;
    try {
        passwordKept = co_await storeBaseConfig(m_library, form);
        if (!guard || m_closed)
            co_return;
        if (form.type == kXtream)
            loaded = co_await loadXtreamChannels(m_library, form);
        else
            loaded = co_await loadM3uChannels(m_library, form.m3uUrl.trimmed());
    } catch (...) {
        // The detailed text may name the server: the page shows its own words only.
    }
    if (!guard || m_closed)
        co_return;
    setBusy(false);
    if (loaded) {
        setStatus(vynTranslate(QT_TRANSLATE_NOOP("Vyn", "%1 chaînes • %2 catégories chargées"),
                               QStringLiteral("%1 channels • %2 categories loaded"))
                      .arg(loaded->channels)
                      .arg(loaded->categories));
        notify(vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Connexion OK : %1 chaînes chargées"),
                            QStringLiteral("Connected: %1 channels loaded"))
                   .arg(loaded->channels));
        if (!passwordKept) // it works for this session only
            setStatus(kPasswordNotSaved);
    } else {
        setStatus(QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Échec de connexion")));
        notify(QString::fromUtf8(
            QT_TRANSLATE_NOOP("Vyn", "Connexion impossible. Vérifie le serveur et les identifiants.")));
    }
}

namespace {
// The server's answer to the login: throws unless it accepts the account.
QCoro::Task<> checkXtreamLogin(QString login)
{
    const VynHttpResponse answer = co_await vynHttpGet(login, 12s);
    if (answer.status != 200)
        throw VynHttpStatusError(answer.status, QString::fromUtf8("serveur ") + QString::number(answer.status));
    QJsonValue root;
    try {
        root = vynDecodeJsonBody(answer.body, answer.contentType).value;
    } catch (const VynFormatError &) {
    }
    if (!root.isObject())
        throw VynFormatError(QString::fromUtf8("réponse serveur invalide"));
    const QJsonValue info = root.toObject().value(u"user_info");
    if (!info.isObject())
        throw VynStateError(QString::fromUtf8("identifiants refusés"));
    const QJsonObject user_info = info.toObject();
    const QJsonValue auth = user_info.value(u"auth");
    const bool accepted = (auth.isDouble() && auth.toDouble() == 1) || (auth.isString() && auth.toString() == QString::fromUtf8("1"))
                          || (user_info.value(u"status").toString() == QString::fromUtf8("Active"));
    if (!accepted)
        throw VynStateError(QString::fromUtf8("identifiants refusés"));
}

// The live categories and streams, requested at once; both answers are awaited before either is judged.
QCoro::Task<std::pair<QJsonValue, QJsonValue>> fetchLiveLists(QString login)
{
    auto categoriesTask = fetchJson(login + QString::fromUtf8("&action=get_live_categories"), 15s);
    auto streamsTask = fetchJson(login + QString::fromUtf8("&action=get_live_streams"), 20s);
    bool refused = false;
    QJsonValue categories, streams;
    try {
        categories = co_await std::move(categoriesTask);
    } catch (...) {
        refused = true;
    }
    try {
        streams = co_await std::move(streamsTask);
    } catch (...) {
        refused = true;
    }
    if (refused)
        throw VynStateError(QString::fromUtf8("chargement des chaînes refusé"));
    if (!streams.isArray())
        throw VynFormatError(QString::fromUtf8("liste des chaînes invalide"));
    co_return std::pair{categories, streams};
}

// The categories as the live cache keeps them: {id, name}; anything but an object is left out.
QJsonArray liveCategoryList(const QJsonValue &categories)
{
    QJsonArray list;
    if (!categories.isArray())
        return list;
    for (const QJsonValue &v : categories.toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject c = v.toObject();
        list.append(QJsonObject{{QString::fromUtf8("id"), textOr(c.value(u"category_id"), QString::fromUtf8(""))},
                                {QString::fromUtf8("name"), textOr(c.value(u"category_name"), QString::fromUtf8("Sans catégorie"))}});
    }
    return list;
}

// The streams with an id and a name, each with its live address.
QJsonArray liveChannelList(const QJsonValue &streams, const VynXtreamCredentials &credentials)
{
    QJsonArray list;
    for (const QJsonValue &v : streams.toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject s = v.toObject();
        const QString streamId = textOr(s.value(u"stream_id"), QString());
        const QString name = textOr(s.value(u"name"), QString()).trimmed();
        if (streamId.isEmpty() || name.isEmpty())
            continue;
        QJsonObject channel;
        channel.insert(QString::fromUtf8("name"), name);
        channel.insert(QString::fromUtf8("stream_id"), streamId);
        channel.insert(QString::fromUtf8("category_id"), textOr(s.value(u"category_id"), QString::fromUtf8("")));
        channel.insert(QString::fromUtf8("stream_icon"), textOr(s.value(u"stream_icon"), QString::fromUtf8("")));
        channel.insert(QString::fromUtf8("epg_channel_id"), textOr(s.value(u"epg_channel_id"), QString::fromUtf8("")));
        // Path segments: a space must be %20 there, "+" would reach the server as a plus sign.
        channel.insert(QString::fromUtf8("url"), vynXtreamLiveAddress(credentials, streamId));
        list.append(channel);
    }
    return list;
}
} // namespace

QCoro::Task<VynPlaylistPageState::Loaded> VynPlaylistPageState::loadXtreamChannels(VynLibrary *library, VynPlaylistForm form)
{
    const QString server = serverOf(form.server);
    const QString login = server + QString::fromUtf8("/player_api.php?username=") + vynEncodeQueryComponent(form.username.trimmed())
                          + QString::fromUtf8("&password=") + vynEncodeQueryComponent(form.password);
    VynXtreamCredentials credentials;
    credentials.base = server;
    credentials.user = form.username.trimmed();
    credentials.pass = form.password;

    co_await checkXtreamLogin(login);
    const auto [categories, streams] = co_await fetchLiveLists(login);
    const QJsonArray categoryList = liveCategoryList(categories);
    const QJsonArray channelList = liveChannelList(streams, credentials);
    if (channelList.isEmpty())
        throw VynFormatError(QString::fromUtf8("aucune chaîne trouvée"));

    const Loaded loaded{channelList.size(), categoryList.size()};
    co_await vynWriteLiveCache(categoryList, channelList);
    co_await library->setValue(QString::fromUtf8("vyn_playlist_last_test"), VynClock::now().toLocalTime().toString(Qt::ISODateWithMs));
    co_return loaded;
}

QCoro::Task<VynPlaylistPageState::Loaded> VynPlaylistPageState::loadM3uChannels(VynLibrary *library, QString address)
{
    const VynHttpResponse answer = co_await vynHttpGet(address, 20s);
    if (answer.status != 200)
        throw VynHttpStatusError(answer.status, QString::fromUtf8("serveur ") + QString::number(answer.status));
    const VynM3uLiveLists lists = co_await QtConcurrent::run(vynM3uLiveLists, answer.body, answer.contentType);
    if (!lists.error.isEmpty())
        throw VynFormatError(lists.error);
    if (lists.channelCount == 0)
        throw VynFormatError(QString::fromUtf8("aucune chaîne trouvée dans le M3U"));
    co_await vynWriteLiveCacheText(lists.categories, lists.channels);
    co_await library->setValue(QString::fromUtf8("vyn_playlist_last_test"), VynClock::now().toLocalTime().toString(Qt::ISODateWithMs));
    co_return Loaded{lists.channelCount, lists.categoryCount};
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
