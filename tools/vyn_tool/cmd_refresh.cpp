// vyn-tool refresh: stores a playlist in the preference store of a data folder, runs the whole
// catalog refresh there and prints what it brought back.
#include "vyn_tool.h"

#include "vyn_async.h"
#include "vyn_catalog_env.h"
#include "vyn_error.h"
#include "vyn_json_writer.h"
#include "vyn_library.h"
#include "vyn_live_cache.h"
#include "vyn_refresh.h"
#include "vyn_secret_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

// Fills a data folder from a playlist without any window. run() writes the playlist settings into
// the folder's library, makes that library the current catalog environment, refreshes, and reports
// the failures with the channel and category counts read back from the live cache. Each
// asynchronous step is waited for before the next, since the refresh depends on the stored
// settings. Secrets go under a credential-store service named after the folder, which keeps
// folders apart, and are removed whether the refresh succeeds or throws.
QString vynToolSecretService(const QString &dataDir)
{
    return QStringLiteral("VYN Player (vyn-tool ") + dataDir + u')';
}

void vynToolForgetSecrets(const QString &dataDir)
{
    VynSecretStore store(vynToolSecretService(dataDir));
    // The try sits inside the loop so that failing to remove the password does not keep the M3U
    // address from being removed.
    for (const char *key : {VynLibrary::kPasswordKey, VynLibrary::kM3uUrlKey}) {
        try {
            vynWaitFor(store.remove(QString::fromLatin1(key)));
        } catch (const std::exception &) {
            // A store that cannot be reached holds nothing of ours.
        }
    }
}

namespace {

int run(const QStringList &args)
{
    QString dataDir, server, user, passwordFile, m3u;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Every option takes a value, so arguments are read in pairs and a lone last one is a
        // usage error.
        if (i + 1 >= args.size())
            return vynToolUsage();
        const QString &v = args[++i];
        if (a == QLatin1String("--data-dir"))
            dataDir = v;
        else if (a == QLatin1String("--xtream"))
            server = v;
        else if (a == QLatin1String("--user"))
            user = v;
        else if (a == QLatin1String("--password-file"))
            passwordFile = v;
        else if (a == QLatin1String("--m3u"))
            m3u = v;
        else
            return vynToolUsage();
    }
    const bool xtream = !server.isEmpty() && !user.isEmpty() && !passwordFile.isEmpty() && m3u.isEmpty();
    const bool isM3u = !m3u.isEmpty() && server.isEmpty() && user.isEmpty() && passwordFile.isEmpty();
    // The two modes exclude each other, so they are equal only when both are false: no source, a
    // mix of both, or an incomplete Xtream set such as a server and user without a password file.
    if (dataDir.isEmpty() || xtream == isM3u)
        return vynToolUsage();
    std::optional<QString> password;
    if (xtream) {
        password = vynToolReadPassword(passwordFile);
        // Only an unreadable file stops here; an empty one gives an empty password and goes on.
        // The check precedes mkpath(), so a bad path leaves no new folder behind.
        if (!password) {
            vynToolErr(QStringLiteral("Fichier du mot de passe illisible"));
            return 1;
        }
    }
    if (!QDir().mkpath(dataDir)) {
        vynToolErr(QStringLiteral("Dossier de données impossible à créer"));
        return 1;
    }
    // The secret service name contains this path, so it is made absolute: a relative and a full
    // spelling of the folder then lead to the same entries.
    const QString dir = QFileInfo(dataDir).absoluteFilePath();
    VynLibrary library(dir + QStringLiteral("/vyn_preferences.sqlite"), vynToolSecretService(dir));
    // The environment is handed a pointer to a local, so it must be reset to null before run()
    // returns, as both exits below do.
    VynCatalogEnv::use(&library, dir);
    try {
        vynWaitFor(library.init());
        auto set = [&library](const char *key, const QString &value) {
            vynWaitFor(library.setValue(QString::fromLatin1(key), value));
        };
        if (xtream) {
            set("vyn_playlist_type", QStringLiteral("xtream"));
            set("vyn_xtream_server", server.trimmed());
            set("vyn_xtream_username", user.trimmed());
            set(VynLibrary::kPasswordKey, *password);
        } else {
            set("vyn_playlist_type", QStringLiteral("m3u"));
            set("vyn_m3u_url", m3u.trimmed());
        }
        vynWaitFor(library.reloadSource());
        // Failures are data here, not exceptions: a refresh that lists some still prints its
        // result and returns 0.
        const QStringList failures = vynWaitFor(vynCatalogRefresh());
        const auto cache = vynWaitFor(vynReadLiveCache());
        // A missing cache counts as 0 channels and 0 categories rather than as an error.
        const qsizetype channels = cache ? cache->value(u"channels").toArray().size() : 0;
        const qsizetype categories = cache ? cache->value(u"categories").toArray().size() : 0;
        VynJsonWriter out;
        out.beginObject().key(u"failures").beginArray();
        for (const QString &label : failures)
            out.value(QStringView(label));
        out.endArray().key(u"live_channels").value(qint64(channels)).key(u"live_categories").value(qint64(categories)).endObject();
        vynToolForgetSecrets(dir);
        VynCatalogEnv::use(nullptr, QString());
        vynToolOut(out.take());
        return 0;
    } catch (const std::exception &e) {
        vynToolForgetSecrets(dir);
        VynCatalogEnv::use(nullptr, QString());
        vynToolErr(vynErrorText(e));
        return 1;
    }
}

const bool registered = vynToolRegister({
    QStringLiteral("refresh"),
    QStringLiteral("refresh --data-dir DIR (--xtream SERVER --user USER --password-file FILE | --m3u URL)"),
    run,
});
} // namespace
