#pragma once
// Addresses and texts carry the user's credentials (query values, path segments): this is the only
// form of them that may be logged or shown.

#include <QString>
#include <QStringList>

// The configured user name and password, removed wherever they appear. The library sets them each
// time they change; any thread may redact.
void vynSetRedactedSecrets(const QStringList &secrets);

// The forms a value takes in addresses: plain, percent-encoded (upper or lower hex, reserved
// characters kept or not), and the query forms where a space is "+" or "%20".
QStringList vynWrittenForms(const QString &secret);

// One address: the user info and every query value become "***", so do the two segments after
// /live/, /movie/, /series/ or /timeshift/ at any depth (a server under a sub-path) and the short
// /USER/PASS/ID form, and so does any path segment that holds a configured secret (/hls/U/P/…).
// The fragment is dropped. Text that is no address becomes "***".
QString vynRedactUrl(const QString &url);

// Any text (an engine message, an error, a log line): each address in it is redacted as above, and
// every configured secret left, plain or percent-encoded, becomes "***".
QString vynRedact(const QString &text);

// Only the configured secrets, plain or percent-encoded, become "***"; addresses are left as they are.
QString vynRedactSecrets(const QString &text);

// Routes every log line of the process (Qt's own included) through vynRedact. Once per process.
void vynRedactAllLogs();
