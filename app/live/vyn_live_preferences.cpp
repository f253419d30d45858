/*
 * Reads the live session's stored preferences from the library on each call, caching nothing, so a
 * changed setting counts from the next call.
 */
#include "vyn_live_preferences.h"

#include "vyn_library.h"

QString vynLiveStoredTvQualityText()
{
    VynLibrary *library = VynLibrary::instance();
    if (!library || !library->isOpen())
        return {};
    return library->stringValue(QStringLiteral("vyn_tv_quality")).value_or(QString());
}

VynTrackPreferences vynLiveStoredTrackPreferences()
{
    VynTrackPreferences prefs;
    VynLibrary *library = VynLibrary::instance();
    // Without an open library the default-constructed preferences stand.
    if (!library || !library->isOpen())
        return prefs;
    prefs.audioLanguage = library->audioLanguageCode();
    prefs.subtitleMode = library->subtitleMode();
    return prefs;
}
