#pragma once
// The audio and subtitle track dialogs of the players: lists of the current stream's tracks for the
// remote control, and the chosen one applied through the player's VynTracks. Independent of any page.

#include "vyn_tracks.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QQuickItem;

// Tile texts: label and language name, the one that exists, or a numbered fallback.
QString vynAudioTrackTitle(const VynAudioTrack &track, int index);
QString vynSubtitleTitle(const VynSubtitleEntry &entry, int index);
// Whether a subtitle entry says it is the current one ("isSelected" true or a non-zero integer).
bool vynSubtitleIsSelected(const VynSubtitleEntry &entry);

// Lists the audio tracks and selects the chosen one; completes once closed and applied.
QCoro::Task<> vynAudioDialog(QQuickItem *context, VynTracks *tracks);
// Lists the subtitle tracks plus "off" and selects the chosen one; completes once closed and applied.
QCoro::Task<> vynSubtitleDialog(QQuickItem *context, VynTracks *tracks);
// "Pistes indisponibles pour ce flux" at the bottom of the window.
void vynTrackError(QQuickItem *context);

