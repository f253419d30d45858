/*
 * Makes the screens' state classes known to QML under one module and major version, in a single
 * call that must run before QML using them is loaded. No QML names are passed, because the
 * registration reads them from the marks in the class declarations.
 */
#include "vyn_screens_qml.h"

#include "vyn_category_page_state.h"
#include "vyn_episodes_page_state.h"
#include "vyn_films_page_state.h"
#include "vyn_library_page_state.h"
#include "vyn_live_clock_state.h"
#include "vyn_series_page_state.h"
#include "vyn_settings_page_state.h"
#include "vyn_playlist_page_state.h"
#include "vyn_radio_page_state.h"
#include "vyn_live_tv_page_state.h"
#include "vyn_tv_home_state.h"

#include <QQmlEngine>

void vynRegisterScreensQmlTypes()
{
    qmlRegisterTypesAndRevisions<VynTvHomeState, VynLiveClockState>("Vyn", 1);
    qmlRegisterTypesAndRevisions<VynPlaylistPageState, VynSettingsPageState>("Vyn", 1);
    qmlRegisterTypesAndRevisions<VynLiveTvPageState>("Vyn", 1);
    qmlRegisterTypesAndRevisions<VynLibraryPageState>("Vyn", 1);
    qmlRegisterTypesAndRevisions<VynCategoryPageState, VynFilmsPageState, VynSeriesPageState, VynEpisodesPageState,
                                   VynRadioPageState>("Vyn", 1);
}
