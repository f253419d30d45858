#pragma once
// The cache clean-up of the settings and playlist pages: catalog memory, the cache files of the data
// directory, the downloaded pictures, the saved live lists and the refresh stamp. The playlist, settings, favourites, history
// and PIN stay.

#include <QCoroTask>

// Empties the catalog memory, deletes every "vyn_*_cache.json" file (and its leftover ".tmp") directly in the data directory,
// removes "vyn_live_categories", "vyn_live_channels" and "vyn_refresh_at". Throws VynError when the
// directory cannot be listed or a file cannot be deleted; the steps after it are then not run.
QCoro::Task<> vynClearCache();

// Cache files written before addresses were kept without credentials: at start, each cache file of
// the current configuration that holds its user name or password is rewritten in the stored form, and
// one of another configuration (never read again, possibly holding that one's secrets) is removed.
// Best effort: a file that cannot be rewritten is left and logged.
QCoro::Task<> vynProtectCacheFiles();
