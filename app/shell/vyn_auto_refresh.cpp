#include "vyn_auto_refresh.h"

#include "vyn_library.h"
#include "vyn_refresh.h"

bool vynShouldAutoRefresh(const VynLibrary &library, const QDateTime &now)
{
    if (!library.isOpen() || !library.autoRefresh())
        return false;
    if (!library.stringValue(QStringLiteral("vyn_playlist_type")))
        return false;
    const auto stamp = library.stringValue(QStringLiteral("vyn_refresh_at"));
    if (!stamp)
        return true;
    const QDateTime at = QDateTime::fromString(*stamp, Qt::ISODateWithMs);
    if (!at.isValid())
        return true;
    constexpr qint64 kStaleMs = 96LL * 3600 * 1000;
    // A stamp ahead of the clock (the clock was set back) would otherwise hold the refresh off for as
    // long as the clock was moved: it says nothing about the catalog's age.
    const qint64 age = at.msecsTo(now);
    return age < 0 || age >= kStaleMs;
}

QCoro::Task<> vynRefreshCatalogs()
{
    // Partial failures are the settings page's to show; the automatic check only starts the refresh.
    co_await vynCatalogRefresh();
}
