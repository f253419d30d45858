#include "vyn_films_page_state.h"

#include "vyn_async.h"
#include "vyn_media.h"
#include "vyn_media_index.h"
#include "vyn_translations.h"

#include <QPointer>

void VynFilmsPageState::activate(int index)
{
    if (index < 0 || index >= visibleCount())
        return;
    setSelectedItem(index);
    vynDetach(playFilm(index));
}

void VynFilmsPageState::setOpening(bool opening)
{
    if (m_opening == opening)
        return;
    m_opening = opening;
    emit openingChanged();
}

QCoro::Task<> VynFilmsPageState::playFilm(int index)
{
    if (m_opening)
        co_return;
    setOpening(true);
    const VynVodItem item = visibleItem(index);
    QPointer<VynFilmsPageState> guard(this);
    QString address;
    try {
        // Named values only: GCC 12 mishandles temporaries made inside a co_await expression.
        const QString kind = QString::fromUtf8("movie");
        const QString extension = item.extension.isEmpty() ? QString::fromUtf8("mp4") : item.extension;
        address = co_await vynStreamUrl(kind, item.id, extension);
    } catch (...) {
        if (guard) {
            emit message(
                vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Film indisponible"), QStringLiteral("Movie unavailable")));
            setOpening(false);
        }
        co_return;
    }
    if (!guard)
        co_return;
    VynMedia media;
    media.id = item.id;
    media.title = item.name;
    media.kind = QString::fromUtf8("FILM");
    media.url = address;
    media.image = item.image;
    media.category = QString();
    emit openRequested(media.toJson().toVariantMap());
}

void VynFilmsPageState::openFinished(bool ok)
{
    if (!ok)
        emit message(vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Film indisponible"), QStringLiteral("Movie unavailable")));
    setOpening(false);
}
