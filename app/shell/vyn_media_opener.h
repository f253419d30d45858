#pragma once
// Opening a stored media record: the parental check, then the library live player for a channel, the
// episodes page for a series and the film and episode player for everything else; a TV record is
// first matched against the live cache so it plays with the channel's current sources. Pages are
// pushed through the page stack's pusher, which the section navigator installs; an opening completes
// when the page it opened is gone again (or has signalled `closing()` as it leaves).

#include "vyn_media.h"

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <QQuickItem>
class QQmlEngine;
class QJSEngine;

// The first channel record that matches `media`: same id, the id among its alternative ids, or one
// of its live sources at the record's address; `media` itself when none does.
VynMedia vynMatchChannel(const VynMedia &media, const QList<VynMedia> &channels);

class VynMediaOpener : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(VynMediaOpener)
    QML_SINGLETON
    // function(url, properties) -> the pushed page.
    Q_PROPERTY(QJSValue pusher READ pusher WRITE setPusher NOTIFY pusherChanged)

public:
    static inline const QString vodPlayerPage = QStringLiteral("qrc:/qt/qml/Vyn/players/VynVodPlayer.qml");
    static inline const QString libraryLivePlayerPage = QStringLiteral("qrc:/qt/qml/Vyn/players/VynLibraryLivePlayer.qml");
    static inline const QString episodesPage = QStringLiteral("qrc:/qt/qml/Vyn/screens/VynEpisodesPage.qml");

    using QObject::QObject;
    static VynMediaOpener *instance();
    static VynMediaOpener *create(QQmlEngine *, QJSEngine *);

    QJSValue pusher() const { return m_pusher; }
    void setPusher(const QJSValue &pusher);

    // Opens a record in its page once the PIN allows it: a channel in the live player (re-pointed at
    // the live cache's merged channel when it is there), a series in its episodes page, anything else
    // in the film player, or says "Flux indisponible" when it has no address. Completes when the opened page has closed, at once when nothing opened. Errors
    // of the page push are passed on.
    // `following`: the episodes after an episode, in order, which the film and episode player goes on to;
    // `preceding`: the ones before it, where the desktop's Previous goes.
    QCoro::Task<> openMedia(QQuickItem *context, VynMedia media, QVariantList following = {},
                            QVariantList preceding = {});
    // For QML: `done(ok)` runs once the opening completed (ok false when it failed).
    Q_INVOKABLE void open(QQuickItem *context, const QVariantMap &media, const QJSValue &done = QJSValue(),
                          const QVariantList &following = {}, const QVariantList &preceding = {});

signals:
    void pusherChanged();

private:
    QCoro::Task<> pushAndWait(QQuickItem *context, QString url, QVariantMap properties);
    QJSValue m_pusher;
};
