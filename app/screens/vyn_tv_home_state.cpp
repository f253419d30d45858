#include "vyn_tv_home_state.h"

#include "vyn_async.h"
#include "vyn_live_loader.h"
#include "vyn_refresh.h"
#include "vyn_library.h"
#include "vyn_translations.h"

#include <QPointer>
#include <type_traits>

namespace {
} // namespace

VynTvHomeState::VynTvHomeState(QObject *parent)
    : VynTvHomeState(VynLibrary::instance(), [] { return vynCatalogRefresh(); }, parent)
{
}

VynTvHomeState::VynTvHomeState(VynLibrary *library, Refresh refresh, QObject *parent)
    : QObject(parent), m_library(library), m_refresh(std::move(refresh))
{
    // Dereferences m_library at once, so the library pointer must not be null.
    loadSavedPlaylist();
}

void VynTvHomeState::setSelectedCard(int index)
{
    if (index < 0 || index > 3 || index == m_selectedCard)
        return;
    m_selectedCard = index;
    emit changed();
}

void VynTvHomeState::loadSavedPlaylist()
{
    const auto name = m_library->stringValue(QStringLiteral("vyn_playlist_name"));
    const auto type = m_library->stringValue(QStringLiteral("vyn_playlist_type"));
    m_languageName = vynLanguageName(m_library->languageCode());
    const QString trimmed = name ? name->trimmed() : QString();
    m_playlistNamed = !trimmed.isEmpty();
    m_playlistName = m_playlistNamed ? trimmed : QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Aucune playlist"));
    if (!type)
        m_sourceLabel = QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Aucune source configurée"));
    else if (*type == QLatin1String("xtream") && m_library->passwordUnreadable() && !m_library->passwordProtected())
        m_sourceLabel = QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Mot de passe à saisir")); // no keyring to keep it
    else if (*type == QLatin1String("xtream") && m_library->passwordUnreadable())
        m_sourceLabel = QString::fromUtf8(
            QT_TRANSLATE_NOOP("Vyn", "Mot de passe introuvable dans le trousseau")); // not an empty password
    else if (*type == QLatin1String("xtream"))
        m_sourceLabel = QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Xtream Codes"));
    else
        m_sourceLabel = QStringLiteral("M3U / URL");
    emit changed();
}

bool VynTvHomeState::askPasswordAtStart() { return m_library->takeStartPasswordRequest(); }

void VynTvHomeState::languageChosen()
{
    m_languageName = vynLanguageName(m_library->languageCode());
    emit changed();
}

void VynTvHomeState::refresh()
{
    vynDetach(refreshHome());
}

QCoro::Task<> VynTvHomeState::refreshHome()
{
    if (m_refreshing)
        co_return;
    QPointer guard(this);
    m_refreshing = true;
    emit changed();
    QString text;
    try {
        auto refresh = m_refresh; // the page may go away while the refresh runs
        const QStringList failed = co_await refresh();
        if (!guard)
            co_return;
        text = failed.isEmpty()
                   ? vynTranslateFor(m_library->languageCode(), QT_TRANSLATE_NOOP("Vyn", "Catalogues actualisés"),
                                     QStringLiteral("Catalogues refreshed"))
                   : vynTranslateFor(m_library->languageCode(), QT_TRANSLATE_NOOP("Vyn", "Échec partiel"),
                                     QStringLiteral("Partial failure"))
                         + QString::fromUtf8(" : ") + vynTranslatedList(failed).join(QString::fromUtf8(", "));
    } catch (...) {
        if (!guard)
            co_return;
        // What failed when the playlist could not be loaded (an M3U refresh fails as a whole).
        const QString reason = vynLiveLoadFailureReason(std::current_exception(), m_library->languageCode());
        text = reason.isEmpty() ? vynTranslateFor(
                   m_library->languageCode(),
                   QT_TRANSLATE_NOOP("Vyn", "Actualisation impossible : vérifie la playlist et la connexion"),
                   QStringLiteral("Refresh failed: check playlist and connection"))
                                : vynTranslateFor(m_library->languageCode(),
                                                  QT_TRANSLATE_NOOP("Vyn", "Actualisation impossible : %1"),
                                                  QStringLiteral("Refresh failed: %1"))
                                      .arg(reason);
    }
    m_refreshing = false;
    emit changed();
    emit message(text);
}
