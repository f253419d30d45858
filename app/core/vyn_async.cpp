/*
 * Logs a detached task's error as a warning, redacted because it may quote an address.
 */
#include "vyn_async.h"

#include "vyn_redact.h"

Q_LOGGING_CATEGORY(lcCore, "vyn.core", QtWarningMsg)

void vynLogDropped(const char *what)
{
    qCWarning(lcCore).noquote() << "detached task failed:" << vynRedact(QString::fromUtf8(what));
}
