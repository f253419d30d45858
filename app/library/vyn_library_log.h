#pragma once
// Logging category of the library subsystem; quiet unless enabled with QT_LOGGING_RULES.
#include <QLoggingCategory>
Q_DECLARE_LOGGING_CATEGORY(lcLibrary)
