#include "vyn_settings_page_state.h"

#include "vyn_async.h"
#include "vyn_cache_cleanup.h"
#include "vyn_dialogs.h"
#include "vyn_library.h"
#include "vyn_media_engine.h"
#include "vyn_refresh.h"
#include "vyn_translations.h"

#include <QCoreApplication>
#include <QQuickItem>

namespace {
// Codes and flags are paired by position, so both lists must keep the same length and order. The
// order of the codes is also the cycle of the audio language line.
const QStringList kLanguageCodes = {u"fr"_qs, u"en"_qs, u"es"_qs, u"it"_qs, u"de"_qs, u"pt"_qs,
                                    u"ru"_qs, u"ar"_qs, u"zh"_qs, u"ja"_qs, u"ko"_qs, u"tr"_qs};
const QStringList kFlags = {u"🇫🇷"_qs, u"🇬🇧"_qs, u"🇪🇸"_qs, u"🇮🇹"_qs, u"🇩🇪"_qs, u"🇵🇹"_qs,
                            u"🇷🇺"_qs, u"🇸🇦"_qs, u"🇨🇳"_qs, u"🇯🇵"_qs, u"🇰🇷"_qs, u"🇹🇷"_qs};
// In this list and the next, the order is the order of the presses, and the first entry is the one
// an unknown value leads to.
const QStringList kTvQualities = {u"automatic"_qs, u"best"_qs, u"economy"_qs};
const QStringList kSubtitleModes = {u"auto"_qs, u"off"_qs, u"fr"_qs, u"en"_qs};

// The element after `value` in `cycle`, the first one when `value` is not in it.
QString nextIn(const QStringList &cycle, const QString &value)
{
    // The remainder closes the cycle: "economy" is at 2 of three qualities, and (2 + 1) % 3 leads
    // back to 0, "automatic".
    const qsizetype at = cycle.indexOf(value);
    return at < 0 ? cycle.first() : cycle.at((at + 1) % cycle.size());
}

VynSettingsLine action(QString id, QString title, QString value, bool actionable, QString icon = {})
{
    VynSettingsLine line;
    line.id = std::move(id);
    line.kind = u"action"_qs;
    line.title = std::move(title);
    line.value = std::move(value);
    line.actionable = actionable;
    line.icon = std::move(icon);
    return line;
}

VynSettingsLine toggle(QString id, QString title, QString subtitle, bool checked, bool actionable)
{
    VynSettingsLine line;
    line.id = std::move(id);
    line.kind = u"switch"_qs;
    line.title = std::move(title);
    line.subtitle = std::move(subtitle);
    line.checked = checked;
    line.actionable = actionable;
    return line;
}

QString speedText(double speed)
{
    // 1.0×, 1.25×: one decimal at least, two when needed.
    QString text = QString::number(speed, 'f', 2);
    // Only one zero is removed: 1.00 becomes 1.0 and 1.50 becomes 1.5, while 1.25 stays as it is.
    if (text.endsWith(u'0'))
        text.chop(1);
    return text + u"×"_qs;
}
} // namespace

VynSettingsPageState::VynSettingsPageState(QObject *parent)
    : VynSettingsPageState(VynLibrary::instance(), vynCatalogRefresh, vynClearCache, parent)
{
}

// The refresh and the cache clearing come in as functions, so a caller can supply its own in place
// of the two that the other constructor passes.
VynSettingsPageState::VynSettingsPageState(VynLibrary *library, Refresh refresh, ClearCache clearCache, QObject *parent)
    : QObject(parent), m_library(library), m_refresh(std::move(refresh)), m_clearCache(std::move(clearCache))
{
    m_version = QCoreApplication::applicationVersion();
    // linesOf reads the library anew each time, so either signal only has to ask for a rebuild;
    // rows whose content stayed the same are not reported to the view.
    connect(m_library, &VynLibrary::changed, this, &VynSettingsPageState::rebuild);
    connect(m_library, &VynLibrary::settingsRevisionChanged, this, &VynSettingsPageState::rebuild);
    // The lines are there at once, with "…" in place of the engine version; the detached task
    // rebuilds them when the answer comes.
    rebuild();
    vynDetach(readEngineVersion());
}

QCoro::Task<> VynSettingsPageState::readEngineVersion()
{
    QPointer guard(this);
    const QString version = co_await VynMediaEngine::engineVersion();
    if (!guard)
        co_return;
    m_engineVersion = version;
    // Set even when the version came back empty, which is how linesOf tells "still asking" from
    // "no answer".
    m_engineAsked = true;
    emit versionChanged();
    rebuild();
}

// The literals are read as UTF-8 because the French texts contain accents and typographic
// apostrophes.
QString VynSettingsPageState::say(const char *french, const char *english) const
{
    return m_library->translate(QString::fromUtf8(french), QString::fromUtf8(english));
}

// An index out of range, or the section already shown, changes nothing. sectionChanged goes out
// before the rebuild, so a handler that reads the line model still finds the previous section's
// lines.
void VynSettingsPageState::setSection(int section)
{
    if (section < 0 || section >= kSectionCount || section == m_section)
        return;
    m_section = section;
    emit sectionChanged();
    rebuild();
}

// The rebuild is what makes the state visible: linesOf turns busy into lines without an action.
void VynSettingsPageState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
    rebuild();
}

QVariantList VynSettingsPageState::sections() const
{
    const auto entry = [](const char *french, const char *english, const char *icon) {
        return QVariantMap{{u"french"_qs, QString::fromUtf8(french)}, {u"english"_qs, QString::fromUtf8(english)},
                           {u"icon"_qs, QString::fromUtf8(icon)}};
    };
    return {entry(QT_TRANSLATE_NOOP("Vyn", "Playlist"), "Playlist", "playlist"),
            entry(QT_TRANSLATE_NOOP("Vyn", "Apparence"), "Appearance", "palette"),
            entry(QT_TRANSLATE_NOOP("Vyn", "Langue"), "Language", "language"),
            entry(QT_TRANSLATE_NOOP("Vyn", "Lecture"), "Playback", "play-circle"),
            entry(QT_TRANSLATE_NOOP("Vyn", "Système"), "System", "tune"),
            entry(QT_TRANSLATE_NOOP("Vyn", "À propos"), "About", "info")};
}

QVariantList VynSettingsPageState::languages() const
{
    QVariantList list;
    for (int i = 0; i < kLanguageCodes.size(); ++i)
        list << QVariantMap{{u"code"_qs, kLanguageCodes.at(i)}, {u"flag"_qs, kFlags.at(i)},
                            {u"name"_qs, vynLanguageName(kLanguageCodes.at(i))}};
    return list;
}

QString VynSettingsPageState::theme() const
{
    // The stored choice when there is one; this edition's only theme otherwise.
    const auto stored = m_library->stringValue(u"vyn_theme"_qs);
    return stored && !stored->isEmpty() ? *stored : m_library->theme();
}

double VynSettingsPageState::nextSpeed(double speed)
{
    constexpr int count = int(std::size(kSpeeds));
    // The comparison is exact: a speed that equals no table entry leads to the first one, and the
    // last entry wraps to the first as well.
    for (int i = 0; i < count; ++i)
        if (kSpeeds[i] == speed)
            return kSpeeds[(i + 1) % count];
    return kSpeeds[0];
}

QString VynSettingsPageState::nextTvQuality(const QString &quality)
{
    return nextIn(kTvQualities, quality);
}

QString VynSettingsPageState::nextAudioLanguage(const QString &code)
{
    return nextIn(kLanguageCodes, code);
}

// The stored subtitle mode in words: automatic, off, or the language subtitles are chosen in.
QString VynSettingsPageState::subtitleModeText(const QString &mode) const
{
    if (mode == QLatin1String("auto"))
        return say(QT_TRANSLATE_NOOP("Vyn", "Automatique"), "Automatic");
    if (mode == QLatin1String("off"))
        return say(QT_TRANSLATE_NOOP("Vyn", "Désactivés"), "Off");
    return vynLanguageName(mode);
}

QString VynSettingsPageState::nextSubtitleMode(const QString &mode)
{
    return nextIn(kSubtitleModes, mode);
}

QList<VynSettingsLine> VynSettingsPageState::linesOf(int section) const
{
    const bool free = !m_busy;
    QList<VynSettingsLine> lines;
    switch (section) {
    case 0: {
        const auto type = m_library->stringValue(u"vyn_playlist_type"_qs);
        lines << action(u"playlist"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Configurer la playlist"), "Configure playlist"),
                        type == QLatin1String("xtream") ? QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Xtream Codes"))
                        : type == QLatin1String("m3u")  ? u"M3U"_qs // a format's name in every language
                        : type && !type->isEmpty()      ? *type
                                                        : u"Xtream / M3U"_qs,
                        free)
              << toggle(u"auto-refresh"_qs,
                        say(QT_TRANSLATE_NOOP("Vyn", "Actualisation automatique"), "Automatic refresh"),
                        say(QT_TRANSLATE_NOOP("Vyn", "Tous les 4 jours ou sur demande"), "Every 4 days or on demand"),
                        m_library->autoRefresh(), free)
              << action(u"refresh"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Actualiser maintenant"), "Refresh now"),
                        say(QT_TRANSLATE_NOOP("Vyn", "TV • Films • Séries • Radio"), "TV • Movies • Series • Radio"),
                        free);
        break;
    }
    case 1:
        lines << toggle(u"home-animations"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Animations"), "Animations"),
                        say(QT_TRANSLATE_NOOP("Vyn", "Coupées aussi quand le système demande moins d’animations"),
                            "Also off when the system asks for fewer animations"),
                        m_library->homeAnimations(), free)
              << toggle(u"high-focus"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Focus TV renforcé"), "Stronger TV focus"), {},
                        m_library->highFocus(), free);
        break;
    case 2:
        break; // the language tiles only
    case 3: {
        QString quality;
        switch (m_library->tvQuality()) {
        case VynTvQuality::Automatic:
            quality = say(QT_TRANSLATE_NOOP("Vyn", "Automatique"), "Automatic");
            break;
        case VynTvQuality::Best:
            quality = say(QT_TRANSLATE_NOOP("Vyn", "Meilleure qualité"), "Best quality");
            break;
        case VynTvQuality::Economy:
            quality = say(QT_TRANSLATE_NOOP("Vyn", "Économie de données"), "Data saver");
            break;
        }
        // "…" while libmpv is being asked; its bare name when it could not answer.
        const QString engine = !m_engineAsked ? QString::fromUtf8("VYN • libmpv …")
                               : m_engineVersion.isEmpty() ? QString::fromUtf8("VYN • libmpv")
                                                           : QString::fromUtf8("VYN • libmpv ") + m_engineVersion;
        lines << action(u"player"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Lecteur"), "Player"), engine, false)
              << action(u"tv-quality"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Qualité TV"), "TV quality"), quality, free)
              << action(u"audio-language"_qs,
                        say(QT_TRANSLATE_NOOP("Vyn", "Langue audio préférée"), "Preferred audio language"),
                        vynLanguageName(m_library->audioLanguageCode()), free, free ? u"audio"_qs : QString())
              << action(u"subtitles"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Sous-titres"), "Subtitles"),
                        subtitleModeText(m_library->subtitleMode()), free)
              << action(u"speed"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Vitesse des films"), "Movie speed"),
                        speedText(m_library->speed()), free)
              << action(u"parental"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Contrôle parental"), "Parental control"),
                        m_library->parental() ? say(QT_TRANSLATE_NOOP("Vyn", "Actif : PIN requis avant lecture"),
                                                    "On: PIN required before playback")
                                              : say(QT_TRANSLATE_NOOP("Vyn", "Désactivé"), "Off"),
                        free);
        if (m_library->parental())
            lines << action(u"lock"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Verrouiller maintenant"), "Lock now"),
                            say(QT_TRANSLATE_NOOP("Vyn", "Redemander le PIN à la prochaine lecture"),
                                "Require PIN on next playback"),
                            free);
        break;
    }
    case 4:
        lines << action(
            u"clear-cache"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Vider le cache"), "Clear cache"),
            say(QT_TRANSLATE_NOOP("Vyn", "Conserver la playlist et les favoris"), "Keep playlist and favorites"), free)
              << action(u"factory-reset"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Configuration d’usine"), "Factory reset"),
                        say(QT_TRANSLATE_NOOP("Vyn", "Supprimer réglages, playlist, favoris et historique"),
                            "Remove settings, playlist, favorites and history"),
                        free);
        break;
    case 5: {
        VynSettingsLine logo =
            action(u"version"_qs, {},
                   m_version.isEmpty() ? say(QT_TRANSLATE_NOOP("Vyn", "Version …"), "Version …")
                                       : say(QT_TRANSLATE_NOOP("Vyn", "Version"), "Version") + u' ' + m_version,
                   false);
        logo.kind = u"logo"_qs;
        // The notes are French only in French; every other language reads them in English.
        VynSettingsLine notes;
        notes.id = u"local-data"_qs;
        notes.kind = u"text"_qs;
        notes.title = say(QT_TRANSLATE_NOOP("Vyn", "Données locales"), "Local data");
        notes.value = say(
            QT_TRANSLATE_NOOP(
                "Vyn",
                "Les playlists, favoris, réglages et historiques sont enregistrés sur cet ordinateur dans un espace "
                "propre à Zora.\nLes serveurs de playlists, images et médias que vous configurez reçoivent les "
                "requêtes nécessaires à la lecture. Aucun contenu n’est fourni."),
            "Playlists, favourites, settings and history are saved on this computer in a separate Zora profile.\n"
            "Your configured playlist, image and media servers receive requests needed for playback. No content "
            "is supplied.");
        lines << logo << notes
              << action(u"content"_qs, say(QT_TRANSLATE_NOOP("Vyn", "Contenu"), "Content"),
                        say(QT_TRANSLATE_NOOP("Vyn", "VYN Player ne fournit aucune playlist ni contenu multimédia."),
                            "VYN Player does not supply playlists or media content."),
                        false);
        break;
    }
    }
    return lines;
}

// linesRebuilt is sent after each rebuild, even when no row has changed.
void VynSettingsPageState::rebuild()
{
    m_lines.setLines(linesOf(m_section));
    emit linesRebuilt();
}

QCoro::Task<> VynSettingsPageState::run(std::function<QCoro::Task<>()> step)
{
    if (m_busy)
        co_return;
    QPointer guard(this);
    setBusy(true);
    bool failed = false;
    try {
        co_await step();
    } catch (...) {
        failed = true;
    }
    if (!guard)
        co_return;
    if (failed)
        emit message(say(QT_TRANSLATE_NOOP("Vyn", "Opération impossible. Vérifie la connexion et réessaie."),
                         "Operation failed. Check the connection and retry."));
    setBusy(false);
}

void VynSettingsPageState::activate(QQuickItem *context, const QString &line)
{
    QPointer<QQuickItem> view(context);
    const int row = m_lines.indexOf(line);
    if (row < 0 || !m_lines.lines().at(row).actionable || m_busy)
        return; // a disabled line, or one of another section
    VynLibrary *library = m_library;
    const auto write = [library](QString key, QVariant value) { return library->setValue(std::move(key), std::move(value)); };
    if (line == QLatin1String("playlist")) {
        vynDetach(openPlaylist(view));
    } else if (line == QLatin1String("auto-refresh")) {
        vynDetach(write(u"vyn_auto_refresh"_qs, !library->autoRefresh()));
    } else if (line == QLatin1String("refresh")) {
        vynDetach(run([this] { return refreshNow(); }));
    } else if (line == QLatin1String("home-animations")) {
        vynDetach(write(u"vyn_home_animations"_qs, !library->homeAnimations()));
    } else if (line == QLatin1String("high-focus")) {
        vynDetach(write(u"vyn_high_focus"_qs, !library->highFocus()));
    } else if (line == QLatin1String("tv-quality")) {
        const QString quality = library->stringValue(u"vyn_tv_quality"_qs).value_or(u"automatic"_qs);
        vynDetach(run([=] { return write(u"vyn_tv_quality"_qs, nextTvQuality(quality)); }));
    } else if (line == QLatin1String("audio-language")) {
        const QString next = nextAudioLanguage(library->audioLanguageCode());
        vynDetach(run([=] { return write(u"vyn_audio_language"_qs, next); }));
    } else if (line == QLatin1String("subtitles")) {
        const QString next = nextSubtitleMode(library->subtitleMode());
        vynDetach(run([=] { return write(u"vyn_subtitle_mode"_qs, next); }));
    } else if (line == QLatin1String("speed")) {
        vynDetach(write(u"vyn_playback_speed"_qs, nextSpeed(library->speed())));
    } else if (line == QLatin1String("parental")) {
        vynDetach(run([this, view] { return pin(view); }));
    } else if (line == QLatin1String("lock")) {
        library->setUnlocked(false);
        emit message(say(QT_TRANSLATE_NOOP("Vyn", "Verrouillé"), "Locked"));
    } else if (line == QLatin1String("clear-cache")) {
        vynDetach(run([this, view] { return clearCache(view); }));
    } else if (line == QLatin1String("factory-reset")) {
        vynDetach(run([this, view] { return factoryReset(view); }));
    }
}

void VynSettingsPageState::chooseTheme(const QString &name)
{
    // The lambda is a coroutine, so library and name are parameters, kept in its frame; captures
    // would be gone after the first wait. It does not use the page, so the second write still
    // follows if the page closes.
    vynDetach([](VynLibrary *library, QString name) -> QCoro::Task<> {
        co_await library->setValue(u"vyn_theme"_qs, name);
        // Derived from the name, true for "ivoire" and false for any other, so it has to be
        // written with each choice to stay in step with the theme.
        co_await library->setValue(u"vyn_light_theme"_qs, name == QLatin1String("ivoire"));
    }(m_library, name));
}

// A code outside the list is ignored. The page itself is not touched: the new language reaches the
// lines through the library's signals.
void VynSettingsPageState::chooseLanguage(const QString &code)
{
    if (kLanguageCodes.contains(code))
        m_library->set(u"vyn_app_language"_qs, code);
}

QCoro::Task<> VynSettingsPageState::openPlaylist(QPointer<QQuickItem> context)
{
    QPointer guard(this);
    const bool granted = co_await vynUnlock(context, true, m_library);
    // The view is tested as well as the page: when it closed during the PIN, the playlist page is
    // no longer asked for.
    if (granted && guard && context)
        emit playlistRequested();
}

QCoro::Task<> VynSettingsPageState::refreshNow()
{
    QPointer guard(this);
    const QStringList failed = co_await m_refresh();
    if (!guard)
        co_return;
    if (failed.isEmpty())
        emit message(say(QT_TRANSLATE_NOOP("Vyn", "Catalogues actualisés"), "Catalogues refreshed"));
    else
        emit message(say(QT_TRANSLATE_NOOP("Vyn", "Échec partiel"), "Partial failure") + u" : "_qs
                     + vynTranslatedList(failed).join(u", "_qs));
}

QCoro::Task<> VynSettingsPageState::pin(QPointer<QQuickItem> context)
{
    QPointer guard(this);
    if (m_library->parental()) {
        const bool granted = co_await vynUnlock(context, true, m_library);
        if (granted && guard)
            co_await m_library->removePin();
        co_return;
    }
    const auto first =
        co_await vynAskPin(context, say(QT_TRANSLATE_NOOP("Vyn", "Créer un code parental"), "Create parental PIN"));
    if (!first || !guard || !context)
        co_return;
    const auto second = co_await vynAskPin(context, say(QT_TRANSLATE_NOOP("Vyn", "Confirmer le code"), "Confirm PIN"));
    if (!second || !guard || !context)
        co_return;
    if (*first != *second) {
        emit message(say(QT_TRANSLATE_NOOP("Vyn", "Les codes ne correspondent pas"), "PINs do not match"));
        co_return;
    }
    co_await m_library->setPin(*first);
}

QCoro::Task<> VynSettingsPageState::clearCache(QPointer<QQuickItem> context)
{
    QPointer guard(this);
    const bool confirmed =
        co_await vynConfirmAction(context, say(QT_TRANSLATE_NOOP("Vyn", "Vider le cache ?"), "Clear cache?"));
    if (!confirmed || !guard)
        co_return;
    co_await m_clearCache();
    if (guard)
        emit message(say(QT_TRANSLATE_NOOP("Vyn", "Cache supprimé"), "Cache cleared"));
}

QCoro::Task<> VynSettingsPageState::factoryReset(QPointer<QQuickItem> context)
{
    QPointer guard(this);
    const bool granted = co_await vynUnlock(context, true, m_library);
    if (!granted || !guard || !context)
        co_return;
    const bool confirmed =
        co_await vynConfirmAction(context, say(QT_TRANSLATE_NOOP("Vyn", "Supprimer toutes les données VYN Player ?"),
                                               "Delete all VYN Player data?"));
    if (!confirmed || !guard)
        co_return;
    co_await m_clearCache();
    co_await m_library->reset();
    if (guard)
        emit homeRequested();
}
