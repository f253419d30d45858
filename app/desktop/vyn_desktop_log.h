#pragma once
// The desktop subsystem's logging category (session bus services, volume), quiet by default.
#include <QLoggingCategory>
Q_DECLARE_LOGGING_CATEGORY(vynDesktopLog)
