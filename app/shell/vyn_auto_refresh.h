#pragma once
// When the whole catalog must be downloaded again on its own: a configured playlist, the setting on,
// and a last complete refresh at least 96 hours old (or unknown).

#include <QCoroTask>
#include <QDateTime>

class VynLibrary;

// "vyn_refresh_at" is an ISO-8601 local date-time; missing, unreadable or later than now means "refresh".
bool vynShouldAutoRefresh(const VynLibrary &library, const QDateTime &now);

// Starts the whole catalog refresh, or joins the one already running.
QCoro::Task<> vynRefreshCatalogs();
