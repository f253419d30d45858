#pragma once
// Where the catalog code finds the user's state: the library (preferences, source key) and the
// application data directory that holds the cache files. Tests and tools point both elsewhere.

#include <QString>

class VynLibrary;

namespace VynCatalogEnv {
// The library in use: the one set by use(), else VynLibrary::instance().
VynLibrary *library();
// The folder of the cache files, without a trailing "/": the one set by use(), else the
// per-user application data directory.
QString dataDir();
// Points the catalog code at another library and data folder; nullptr and "" restore the defaults.
void use(VynLibrary *library, const QString &dataDir);
// data directory + "/" + name.
QString filePath(const QString &name);
} // namespace VynCatalogEnv
