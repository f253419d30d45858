#include "vyn_track_dialogs.h"

#include "vyn_dialogs.h"
#include "vyn_error.h"
#include "vyn_languages.h"
#include "vyn_player_controller.h"
#include "vyn_translations.h"

#include <QCoroSignal>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <exception>
#include <memory>

namespace {
QString titleFrom(const QString &rawLabel, const QString &language, const QString &fallback, int index)
{
    const QString label = rawLabel.trimmed();
    const QString name = VynLanguages::languageName(language);
    // With the language name "English", the label "Stereo" gives "Stereo  •  English", while the
    // label "english" stays alone, as the name would only repeat it.
    if (!label.isEmpty() && !name.isEmpty() && label.toLower() != name.toLower())
        return label + QString::fromUtf8("  •  ") + name;
    if (!label.isEmpty())
        return label;
    if (!name.isEmpty())
        return name;
    // Rows count from 0 but titles from 1: an audio track at index 0 with neither label nor
    // language becomes "Audio track 1".
    return fallback + QLatin1Char(' ') + QString::number(index + 1);
}
} // namespace

QString vynAudioTrackTitle(const VynAudioTrack &track, int index)
{
    return titleFrom(track.label.value_or(QString()), track.language.value_or(QString()),
                     vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Piste audio"), QStringLiteral("Audio track")), index);
}

QString vynSubtitleTitle(const VynSubtitleEntry &entry, int index)
{
    return titleFrom(entry.value(QString::fromUtf8("label")).toString(),
                     entry.value(QString::fromUtf8("language")).toString(),
                     vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Piste"), QStringLiteral("Track")), index);
}

bool vynSubtitleIsSelected(const VynSubtitleEntry &entry)
{
    const QVariant v = entry.value(QString::fromUtf8("isSelected"));
    // Entries are loosely typed maps, so the flag may come as a bool or as a number; a missing one
    // is an invalid variant and ends in the default.
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toLongLong() != 0;
    default:
        return false; // text such as "true" is not a flag
    }
}


void vynTrackError(QQuickItem *context)
{
    vynShowMessage(context, vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Pistes indisponibles pour ce flux"),
                                         QStringLiteral("Tracks unavailable for this stream")));
}

QCoro::Task<> vynAudioDialog(QQuickItem *context, VynTracks *tracks)
{
    QPointer<QQuickItem> view(context);
    QPointer<VynTracks> guard(tracks);
    bool failed = false;
    try {
        PlayerController *controller = tracks ? tracks->controller() : nullptr;
        if (!controller)
            throw VynStateError(QString::fromUtf8("Pas de lecteur"));
        const QList<VynAudioTrack> list = co_await controller->getAudioTracks();
        // The page may have closed while the list was read; then there is nothing to open a dialog
        // over.
        if (!view)
            co_return;
        QStringList titles;
        int selected = -1;
        for (int i = 0; i < list.size(); ++i) {
            titles.append(vynAudioTrackTitle(list.at(i), i));
            // The first track marked as selected wins; -1 means that none is.
            if (selected < 0 && list.at(i).selected)
                selected = i;
        }
        QVariantMap properties;
        properties.insert(QString::fromUtf8("titles"), titles);
        properties.insert(QString::fromUtf8("selectedIndex"), selected);
        const QVariant chosen = co_await vynShowDialog(view, QString::fromUtf8("players/VynTrackDialog.qml"), properties);
        bool ok = false;
        const int index = chosen.toInt(&ok);
        if (!chosen.isValid() || chosen.isNull() || !ok || index < 0 || index >= list.size())
            co_return;
        // The tracks may have been disposed or deleted while the dialog was open, for instance by
        // a stream switch. The index belongs to their list, so the choice is dropped.
        if (!guard || !guard->isActive() || !guard->controller())
            co_return;
        co_await guard->controller()->selectAudioTrack(list.at(index).id);
    } catch (const std::exception &) {
        failed = true;
    }
    // The view is checked again, because it may have gone during one of the waits.
    if (failed && view)
        vynTrackError(view);
}

QCoro::Task<> vynSubtitleDialog(QQuickItem *context, VynTracks *tracks)
{
    QPointer<QQuickItem> view(context);
    QPointer<VynTracks> guard(tracks);
    bool failed = false;
    try {
        if (!tracks)
            throw VynStateError(QString::fromUtf8("Pas de lecteur"));
        const QList<VynSubtitleEntry> entries = co_await tracks->subtitles();
        if (!view)
            co_return;
        QStringList titles;
        QVariantList selected;
        for (int i = 0; i < entries.size(); ++i) {
            titles.append(vynSubtitleTitle(entries.at(i), i));
            // One flag per row rather than a single index, so several entries can be marked at
            // once.
            selected.append(vynSubtitleIsSelected(entries.at(i)));
        }
        QVariantMap properties;
        properties.insert(QString::fromUtf8("titles"), titles);
        properties.insert(QString::fromUtf8("selectedFlags"), selected);
        const QVariant chosen = co_await vynShowDialog(view, QString::fromUtf8("players/VynSubtitleDialog.qml"), properties);
        bool ok = false;
        const int index = chosen.toInt(&ok);
        // Here -1 is a real answer, unlike in the audio dialog: it turns subtitles off through
        // std::nullopt below. With three entries, -1 to 2 are accepted.
        if (!chosen.isValid() || chosen.isNull() || !ok || index < -1 || index >= entries.size())
            co_return;
        if (!guard || !guard->isActive())
            co_return;
        if (index == -1)
            co_await guard->selectSubtitle(std::nullopt);
        else
            co_await guard->selectSubtitle(entries.at(index));
    } catch (const std::exception &) {
        failed = true;
    }
    if (failed && view)
        vynTrackError(view);
}
