#include "vyn_error.h"

QString vynErrorText(const std::exception &error)
{
    if (auto vyn = dynamic_cast<const VynError *>(&error))
        return vyn->message();
    return QString::fromUtf8(error.what());
}

#include "vyn_async.h"
#include "vyn_redact.h"

Q_LOGGING_CATEGORY(lcCore, "vyn.core", QtWarningMsg)

void vynLogDropped(const char *what)
{
    qCWarning(lcCore).noquote() << "detached task failed:" << vynRedact(QString::fromUtf8(what));
}
