#pragma once
// The catalog refresh: downloads everything the configured source offers (the live lists into the
// live cache; for Xtream also the four film and series catalogs) and reports the sections that failed.

#include <QCoroTask>
#include <QStringList>
#include <chrono>

inline constexpr std::chrono::milliseconds kVynM3uTimeout{30000};

// Returns the failure labels ("TV / Radio", "Films", "Séries"), each once, in order of
// first occurrence; empty on complete success. Joins a refresh already running. Fails as a whole
// without a configured playlist and for any failure of an M3U source.
QCoro::Task<QStringList> vynCatalogRefresh();
