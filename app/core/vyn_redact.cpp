#include "vyn_redact.h"

#include <QRegularExpression>

#include <QUrlQuery>

QString vynRedactUrl(const QString &text)
{
    QUrl url(text);
    if (!url.isValid() || url.scheme().isEmpty())
        return QStringLiteral("***");
    if (!url.userInfo().isEmpty())
        url.setUserInfo(QStringLiteral("***"));
    if (url.hasQuery()) {
        QUrlQuery query(url);
        QUrlQuery redacted;
        for (const auto &[key, value] : query.queryItems())
            redacted.addQueryItem(key, QStringLiteral("***"));
        url.setQuery(redacted);
    }
    QStringList segments = url.path().split(u'/');
    // ["", "live", user, pass, file]
    static const QStringList streamKinds = {QStringLiteral("live"), QStringLiteral("movie"),
                                            QStringLiteral("series"), QStringLiteral("timeshift")};
    if (segments.size() >= 4 && streamKinds.contains(segments[1])) {
        segments[2] = QStringLiteral("***");
        segments[3] = QStringLiteral("***");
    } else if (segments.size() == 4 && segments[1] != QString()) {
        // Short form /USER/PASS/ID used by many panels for live streams.
        segments[1] = QStringLiteral("***");
        segments[2] = QStringLiteral("***");
    }
    url.setPath(segments.join(u'/'));
    url.setFragment(QString());
    return url.toString(QUrl::FullyEncoded);
}

QString vynRedactText(const QString &text)
{
    static const QRegularExpression address(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://\S+)"));
    QList<QRegularExpressionMatch> matches;
    for (auto it = address.globalMatch(text); it.hasNext();)
        matches.prepend(it.next()); // from the end, so earlier offsets stay valid
    QString out = text;
    for (const auto &m : matches)
        out.replace(m.capturedStart(), m.capturedLength(), vynRedactUrl(m.captured()));
    return out;
}
