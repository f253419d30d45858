#include "vyn_media_opener.h"

#include "vyn_async.h"
#include "vyn_dialogs.h"
#include "vyn_error.h"
#include "vyn_live_cache.h"
#include "vyn_media_async.h"
#include "vyn_media_index.h"
#include "vyn_translations.h"

#include <QJSEngine>
#include <QJsonObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

VynMedia vynMatchChannel(const VynMedia &media, const QList<VynMedia> &channels)
{
    // List order decides: an address match in an earlier channel wins over an id match in a later
    // one.
    for (const VynMedia &channel : channels) {
        if (channel.id == media.id || channel.alternativeIds.contains(media.id))
            return channel;
        for (const QJsonObject &source : channel.liveSources) {
            // Without the isString() test a source lacking a url would read as empty text and
            // match a record whose own url is empty.
            const QJsonValue url = source.value(u"url");
            if (url.isString() && url.toString() == media.url)
                return channel;
        }
    }
    return media;
}

VynMediaOpener *VynMediaOpener::instance()
{
    static auto *opener = new VynMediaOpener;
    return opener;
}

VynMediaOpener *VynMediaOpener::create(QQmlEngine *, QJSEngine *)
{
    // The engine would otherwise own what the factory returns and could delete the object that
    // instance() keeps handing out.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void VynMediaOpener::setPusher(const QJSValue &pusher)
{
    m_pusher = pusher;
    emit pusherChanged();
}

QCoro::Task<> VynMediaOpener::pushAndWait(QQuickItem *context, QString url, QVariantMap properties)
{
    QJSEngine *engine = qmlEngine(context);
    if (!engine || !m_pusher.isCallable())
        throw VynStateError(QString::fromUtf8("Navigation indisponible"));
    QJSValueList arguments;
    arguments << QJSValue(url) << engine->toScriptValue(properties);
    const QJSValue pushed = QJSValue(m_pusher).call(arguments);
    if (pushed.isError())
        throw VynStateError(pushed.toString());
    // A pusher that returns anything but a QObject gives null here, which ends as an error instead
    // of a wait that nothing would finish.
    QPointer<QObject> page = pushed.toQObject();
    if (!page)
        throw VynStateError(QString::fromUtf8("Page introuvable"));
    // A page that says when it leaves ends the opening at once; the page stack destroys the pages it
    // made only once their exit transition is over.
    VynRaceSignal closed;
    QObject::connect(page, &QObject::destroyed, &closed, &VynRaceSignal::done);
    // Whether a page has closing() is known only at run time, hence the lookup by name and the
    // string-based connect. destroyed stays connected as well, so a page without the signal still
    // ends the wait.
    if (page->metaObject()->indexOfSignal("closing()") >= 0)
        QObject::connect(page, SIGNAL(closing()), &closed, SIGNAL(done()));
    co_await qCoro(&closed, &VynRaceSignal::done);
}

QCoro::Task<> VynMediaOpener::openMedia(QQuickItem *context, VynMedia media, QVariantList following,
                                        QVariantList preceding)
{
    QPointer<QQuickItem> view(context);
    if (!view)
        co_return;
    const bool granted = co_await vynUnlock(view);
    if (!granted || !view)
        co_return;

    if (media.kind == QLatin1String("TV")) {
        VynMedia target = media;
        try {
            co_await vynMigrateTvLibrary();
            const auto cache = co_await vynReadLiveCache();
            if (cache) {
                QList<VynMedia> channels;
                for (const auto &channel : vynMergedTv(*cache, true))
                    channels << vynChannelMedia(channel);
                target = vynMatchChannel(media, channels);
            }
        } catch (...) {
            // the stored record plays as it is
        }
        if (!view)
            co_return;
        // A channel plays through the library live player's own session, with fail-over between
        // its sources.
        QVariantMap properties;
        properties.insert(QString::fromUtf8("media"), target.toJson().toVariantMap());
        co_await pushAndWait(view, libraryLivePlayerPage, properties);
        co_return;
    } else if (media.kind == QLatin1String("SERIE")) {
        QVariantMap properties;
        properties.insert(QString::fromUtf8("media"), media.toJson().toVariantMap());
        co_await pushAndWait(view, episodesPage, properties);
        co_return;
    }

    if (media.url.isEmpty()) {
        vynShowMessage(
            view, vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Flux indisponible"), QStringLiteral("Stream unavailable")));
        co_return;
    }
    const bool live = media.kind == QLatin1String("TV") || media.kind == QLatin1String("RADIO");
    QVariantMap properties;
    properties.insert(QString::fromUtf8("address"), media.url);
    properties.insert(QString::fromUtf8("title"), media.title);
    properties.insert(QString::fromUtf8("kind"), media.kind);
    properties.insert(QString::fromUtf8("media"), media.toJson().toVariantMap());
    properties.insert(QString::fromUtf8("live"), live);
    properties.insert(QString::fromUtf8("following"), following);
    properties.insert(QString::fromUtf8("preceding"), preceding);
    co_await pushAndWait(view, vodPlayerPage, properties);
}

void VynMediaOpener::open(QQuickItem *context, const QVariantMap &media, const QJSValue &done,
                          const QVariantList &following, const QVariantList &preceding)
{
    vynDetach([](VynMediaOpener *self, QPointer<QQuickItem> view, QVariantMap map, QJSValue callback, QVariantList next,
                 QVariantList before) -> QCoro::Task<> {
        bool ok = true;
        try {
            // A named value: GCC 12 mishandles temporaries made inside a co_await expression.
            VynMedia media = VynMedia::fromJson(QJsonObject::fromVariantMap(map));
            co_await self->openMedia(view, media, next, before);
        } catch (...) {
            ok = false;
        }
        if (callback.isCallable())
            callback.call({QJSValue(ok)});
    }(this, context, media, done, following, preceding));
}
