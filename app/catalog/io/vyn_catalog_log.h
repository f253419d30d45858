#pragma once
// The catalog's logging category ("vyn.catalog"), quiet by default; addresses are redacted before logging.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCatalog)
