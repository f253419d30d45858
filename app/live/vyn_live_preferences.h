#pragma once
// The stored preferences the live session reads afresh each time, kept in a file of their own: the
// library's header declares a quality enumeration of its own that must not meet the policy's.

#include "vyn_tracks.h"

#include <QString>

// The stored "vyn_tv_quality" text (null when the library is not open or holds none).
QString vynLiveStoredTvQualityText();
// Audio language and subtitle mode from the library (defaults while it is not open).
VynTrackPreferences vynLiveStoredTrackPreferences();
