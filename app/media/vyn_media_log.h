#pragma once
// Logging category of the media engine (quiet unless enabled with QT_LOGGING_RULES).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(vynMediaLog)
