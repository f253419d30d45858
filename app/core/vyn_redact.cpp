#include "vyn_redact.h"

#include <QReadWriteLock>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <cstdio>

namespace {
const QString kHidden = QStringLiteral("***");

struct Secrets
{
    QReadWriteLock lock;
    QStringList plain;   // as configured
    QStringList written; // every form they may take in a text, longest first
};

Secrets &secrets()
{
    static Secrets s;
    return s;
}

// Returns a copy, so the lock is not held while an address is taken apart.
QStringList currentPlain()
{
    QReadLocker locker(&secrets().lock);
    return secrets().plain;
}

// The list must hold no empty text: every string contains it, and everything would be hidden.
// vynSetRedactedSecrets drops such values.
bool holdsSecret(const QString &decoded, const QStringList &plain)
{
    for (const QString &secret : plain)
        if (decoded.contains(secret))
            return true;
    return false;
}

QString decodedSegment(const QString &encoded, bool plusIsSpace)
{
    QString text = encoded;
    // The plus signs go first, so that an encoded one survives: "a+b%2Bc" becomes "a b+c".
    if (plusIsSpace)
        text.replace(u'+', u' ');
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString hideSecrets(QString text)
{
    QReadLocker locker(&secrets().lock);
    for (const QString &form : secrets().written)
        text.replace(form, kHidden);
    return text;
}
} // namespace

QStringList vynWrittenForms(const QString &secret)
{
    QStringList forms;
    const auto add = [&forms](const QString &form) {
        if (!form.isEmpty() && !forms.contains(form))
            forms << form;
    };
    add(secret);
    // For "p/w", strict gives "p%2Fw" and loose keeps "p/w".
    const QByteArray strict = QUrl::toPercentEncoding(secret);
    const QByteArray loose = QUrl::toPercentEncoding(secret, "!$&'()*+,;=:@/~");
    for (const QByteArray &encoded : {strict, loose}) {
        const QString upper = QString::fromLatin1(encoded);
        add(upper);
        QString lower = upper;
        // Only the two hex digits after a "%" change case, not the secret's own letters: "A%2FB"
        // becomes "A%2fB". A "%" of the secret itself is already "%25" here, so each one starts an
        // escape.
        for (qsizetype i = 0; i + 2 < lower.size(); ++i) {
            if (lower[i] == u'%') {
                lower[i + 1] = lower[i + 1].toLower();
                lower[i + 2] = lower[i + 2].toLower();
            }
        }
        add(lower);
        add(QString(upper).replace(QStringLiteral("%20"), QStringLiteral("+")));
    }
    add(QString(secret).replace(u' ', u'+'));
    return forms;
}

void vynSetRedactedSecrets(const QStringList &values)
{
    QStringList plain;
    for (const QString &value : values)
        if (!value.isEmpty() && !plain.contains(value))
            plain << value;
    QStringList written;
    for (const QString &value : std::as_const(plain))
        for (const QString &form : vynWrittenForms(value))
            if (!written.contains(form))
                written << form;
    // Longest first: a secret that contains another is hidden whole.
    std::sort(written.begin(), written.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // The forms are worked out before locking, so readers wait only for two assignments and see
    // both lists change together.
    QWriteLocker locker(&secrets().lock);
    secrets().plain = plain;
    secrets().written = written;
}

QString vynRedactUrl(const QString &text)
{
    QUrl url(text);
    if (!url.isValid() || url.scheme().isEmpty())
        return kHidden;
    const QStringList plain = currentPlain();
    if (!url.userInfo().isEmpty())
        url.setUserInfo(kHidden);
    if (url.hasQuery()) {
        QUrlQuery query(url);
        QUrlQuery redacted;
        // Values are hidden whatever they hold; a key stays readable unless a secret is in it.
        for (const auto &[key, value] : query.queryItems(QUrl::FullyEncoded))
            redacted.addQueryItem(holdsSecret(decodedSegment(key, true), plain) ? kHidden : key, kHidden);
        url.setQuery(redacted);
    }
    QStringList segments = url.path(QUrl::FullyEncoded).split(u'/');
    static const QStringList streamKinds = {QStringLiteral("live"), QStringLiteral("movie"),
                                            QStringLiteral("series"), QStringLiteral("timeshift")};
    // [.., "live", user, pass, file] at any depth, for servers under a sub-path.
    for (qsizetype i = 1; i + 2 < segments.size(); ++i) {
        // "/sub/live/U/P/1.ts" splits into "", "sub", "live", "U", "P", "1.ts": the match at 2
        // hides 3 and 4.
        if (streamKinds.contains(segments[i])) {
            segments[i + 1] = kHidden;
            segments[i + 2] = kHidden;
            i += 2;
        }
    }
    // Short form /USER/PASS/ID used by many panels for live streams.
    if (segments.size() == 4 && !segments[1].isEmpty() && !streamKinds.contains(segments[1])) {
        // "/U/P/7" gives four segments, the first one empty.
        segments[1] = kHidden;
        segments[2] = kHidden;
    }
    for (QString &segment : segments)
        if (segment != kHidden && holdsSecret(decodedSegment(segment, false), plain))
            segment = kHidden;
    // The segments are still percent-encoded, and TolerantMode reads them that way.
    url.setPath(segments.join(u'/'), QUrl::TolerantMode);
    url.setFragment(QString());
    // A secret in the host name or port is hidden by the plain pass below.
    return hideSecrets(url.toString(QUrl::FullyEncoded));
}

QString vynRedactSecrets(const QString &text)
{
    return hideSecrets(text);
}

QString vynRedact(const QString &input)
{
    static const QRegularExpression address(QStringLiteral(R"(\b[A-Za-z][A-Za-z0-9+.\-]*://[^\s'"<>]+)"));
    // The configured secrets go first: a password with a space in it, written plainly inside an
    // address (a message that decoded it), would otherwise end the address at the space and leave
    // its second half behind.
    const QString text = hideSecrets(input);
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    auto it = address.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        QString found = m.captured();
        QString tail; // sentence punctuation after an address is no part of it
        while (!found.isEmpty() && QStringLiteral(".,;:)]").contains(found.back())) {
            tail.prepend(found.back());
            found.chop(1);
        }
        out += vynRedactUrl(found) + tail;
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return hideSecrets(out);
}

namespace {
QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void redactingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString redacted = vynRedact(message);
    // With no previous handler the line is formatted here and written to stderr.
    if (previousHandler())
        previousHandler()(type, context, redacted);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, redacted).toLocal8Bit().constData());
}
} // namespace

void vynRedactAllLogs()
{
    // The static initialiser runs once even with several threads. A second installation would make
    // redactingHandler its own previous handler and recurse without end.
    static const bool installed = [] {
        previousHandler() = qInstallMessageHandler(redactingHandler);
        return true;
    }();
    Q_UNUSED(installed);
}
