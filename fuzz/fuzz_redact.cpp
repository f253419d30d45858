// The redaction on any text: no configured secret comes out, as it was given.
#include "vyn_redact.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first two lines are the user name and the password; the rest is the text.
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList parts = input.split(u'\n');
    if (parts.size() < 3)
        return 0;
    QStringList secrets{parts[0], parts[1]};
    // A secret with "*" could be remade from the "***" that replaces it, and a one-letter one
    // is everywhere: both are beyond what the rule promises.
    secrets.removeIf([](const QString &s) { return s.size() < 2 || s.contains(u'*'); });
    vynSetRedactedSecrets(secrets);
    const QString text = parts.mid(2).join(u'\n');
    for (const QString &out : {vynRedact(text), vynRedactUrl(text), vynRedactSecrets(text)})
        for (const QString &secret : secrets)
            if (out.contains(secret))
                std::abort();
    return 0;
}
