#include "vyn_stored_address.h"

#include "vyn_redact.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QReadWriteLock>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {
struct Secrets
{
    QReadWriteLock lock;
    QString user;
    QString pass;
};

Secrets &secrets()
{
    static Secrets s;
    return s;
}

// Both values are copied under one lock, so a reader cannot get a new user name with an old
// password.
std::pair<QString, QString> currentSecrets()
{
    QReadLocker locker(&secrets().lock);
    return {secrets().user, secrets().pass};
}

const QString kUser = QString::fromLatin1(kVynUserPlaceholder);
const QString kPass = QString::fromLatin1(kVynPassPlaceholder);

// An address cut at its delimiters; the parts joined again give the text back unchanged.
struct Parts
{
    QString head;     // scheme and "://"
    QString userInfo; // without the "@"; empty when none
    bool hasUserInfo = false;
    QString host;     // host and port
    QString path;
    QString query;    // without the "?"
    bool hasQuery = false;
    QString fragment; // with its "#"

    QString join() const
    {
        return head + (hasUserInfo ? userInfo + u'@' : QString()) + host + path
            + (hasQuery ? u'?' + query : QString()) + fragment;
    }
};

std::optional<Parts> split(const QString &address)
{
    const qsizetype schemeEnd = address.indexOf(QLatin1String("://"));
    if (schemeEnd <= 0)
        return std::nullopt;
    Parts p;
    p.head = address.left(schemeEnd + 3);
    qsizetype i = schemeEnd + 3;
    qsizetype authorityEnd = i;
    while (authorityEnd < address.size() && address[authorityEnd] != u'/' && address[authorityEnd] != u'?'
           && address[authorityEnd] != u'#')
        ++authorityEnd;
    const QString authority = address.mid(i, authorityEnd - i);
    // The last "@" ends the user info, so one left unencoded in a password stays there: "a:b@c@h"
    // has the host "h".
    const qsizetype at = authority.lastIndexOf(u'@');
    if (at >= 0) {
        p.hasUserInfo = true;
        p.userInfo = authority.left(at);
        p.host = authority.mid(at + 1);
    } else {
        p.host = authority;
    }
    qsizetype fragment = address.indexOf(u'#', authorityEnd);
    if (fragment < 0)
        fragment = address.size();
    p.fragment = address.mid(fragment);
    const qsizetype question = address.indexOf(u'?', authorityEnd);
    // A "?" after the "#" belongs to the fragment and starts no query.
    if (question >= 0 && question < fragment) {
        p.path = address.mid(authorityEnd, question - authorityEnd);
        p.hasQuery = true;
        p.query = address.mid(question + 1, fragment - question - 1);
    } else {
        p.path = address.mid(authorityEnd, fragment - authorityEnd);
    }
    return p;
}

QString decoded(QString text, bool plusIsSpace)
{
    if (plusIsSpace)
        text.replace(u'+', u' ');
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// The placeholder for a decoded value, or the text as it was.
QString placeholderFor(const QString &text, bool plusIsSpace, const QString &user, const QString &pass)
{
    // A text already stored passes through unchanged, so storing it again does no harm.
    if (text == kUser || text == kPass)
        return text;
    const QString value = decoded(text, plusIsSpace);
    // The whole decoded value must be equal: with the user name "demo", "demo2" stays. When both
    // secrets are the same, the password placeholder wins, and it resolves to the same value.
    if (!pass.isEmpty() && value == pass)
        return kPass;
    if (!user.isEmpty() && value == user)
        return kUser;
    return text;
}

QString mapSegments(const QString &text, QChar separator, const std::function<QString(const QString &)> &map)
{
    // split keeps empty pieces, so a leading "/" or a double "//" comes back when the pieces are
    // joined.
    QStringList pieces = text.split(separator);
    for (QString &piece : pieces)
        piece = map(piece);
    return pieces.join(separator);
}

// Replaces every written form of the two placeholders ("%7Bu%7D", "%7bu%7d", "{u}") in one part.
QString putBack(QString text, const QString &user, const QString &pass)
{
    static const QRegularExpression placeholder(QStringLiteral(R"((?:%7[bB]|\{)([up])(?:%7[dD]|\}))"));
    QString out;
    qsizetype from = 0;
    auto it = placeholder.globalMatch(text);
    if (!it.hasNext())
        return text;
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        // The values go into the output, not into the scanned text, so a placeholder inside a
        // secret is not expanded in turn.
        out += m.captured(1) == u"u" ? user : pass;
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

bool isStreamKind(const QString &segment)
{
    return segment == u"live" || segment == u"movie" || segment == u"series" || segment == u"timeshift";
}

// Goes down through arrays and objects and maps each string value; object keys, numbers, booleans
// and nulls stay. `changed` is only ever set to true here, so the caller starts it at false.
void walk(QJsonValue &value, const std::function<QString(const QString &)> &map, bool &changed)
{
    if (value.isString()) {
        const QString before = value.toString();
        const QString after = map(before);
        if (after != before) {
            value = after;
            changed = true;
        }
    } else if (value.isArray()) {
        // This is a copy of the array, so a changed element has to be written back at each level.
        // Branches without a change are left as they were.
        QJsonArray array = value.toArray();
        bool inner = false;
        for (qsizetype i = 0; i < array.size(); ++i) {
            QJsonValue v = array.at(i);
            // A flag of its own for each element tells which ones need replacing.
            bool one = false;
            walk(v, map, one);
            if (one) {
                array.replace(i, v);
                inner = true;
            }
        }
        if (inner) {
            value = array;
            changed = true;
        }
    } else if (value.isObject()) {
        QJsonObject object = value.toObject();
        bool inner = false;
        for (auto it = object.begin(); it != object.end(); ++it) {
            QJsonValue v = it.value();
            bool one = false;
            walk(v, map, one);
            if (one) {
                it.value() = v;
                inner = true;
            }
        }
        if (inner) {
            value = object;
            changed = true;
        }
    }
}

// The forms a secret takes inside a JSON text written by a server: "/" as "\/", other characters
// as "\u00e9" (either hex case).
QStringList jsonEscapedForms(const QString &form)
{
    QString slash = form;
    slash.replace(u'/', QLatin1String("\\/"));
    QString lower, upper;
    for (const QChar c : std::as_const(slash)) {
        if (c.unicode() < 0x80) {
            lower += c;
            upper += c;
        } else {
            // Works on UTF-16 units, as JSON escapes do: a character outside the basic plane
            // becomes two escapes. The four digits need the padding, since é is only "e9" in hex.
            const QString hex = QString::number(c.unicode(), 16).rightJustified(4, u'0');
            lower += QLatin1String("\\u") + hex;
            upper += QLatin1String("\\u") + hex.toUpper();
        }
    }
    return {slash, lower, upper};
}
} // namespace

QString vynEncodeUrlComponent(const QString &text, bool spaceAsPlus)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QString out;
    // Three characters for each byte is the most the result can take.
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F too:
        // é is the bytes C3 A9 and becomes "%C3%A9".
        const uchar c = uchar(ch);
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '-' || c == '_' || c == '.' || c == '!' || c == '~' || c == '*' || c == '\'' || c == '('
            || c == ')';
        if (unreserved) {
            out += QLatin1Char(char(c));
        } else if (c == ' ' && spaceAsPlus) {
            out += u'+';
        } else {
            out += u'%';
            out += QLatin1Char(hex[c >> 4]);
            out += QLatin1Char(hex[c & 15]);
        }
    }
    return out;
}

void vynSetAddressSecrets(const QString &user, const QString &pass)
{
    QWriteLocker locker(&secrets().lock);
    secrets().user = user;
    secrets().pass = pass;
}

QString vynStoredAddress(const QString &address)
{
    const auto [user, pass] = currentSecrets();
    return vynStoredAddress(address, user, pass);
}

QString vynStoredAddress(const QString &address, const QString &user, const QString &pass)
{
    // With neither value set there is nothing to look for.
    if (user.isEmpty() && pass.isEmpty())
        return address;
    auto parts = split(address);
    if (!parts)
        return address;
    if (parts->hasUserInfo) {
        // The first colon separates the two, so a password may hold colons itself. Without a colon
        // the whole user info is the name.
        const qsizetype colon = parts->userInfo.indexOf(u':');
        const QString name = colon < 0 ? parts->userInfo : parts->userInfo.left(colon);
        // The empty check keeps an empty name from becoming a placeholder when no user name is
        // set.
        QString storedName = decoded(name, false) == user && !user.isEmpty() ? kUser : name;
        if (colon >= 0) {
            const QString password = parts->userInfo.mid(colon + 1);
            const QString storedPassword = decoded(password, false) == pass && !pass.isEmpty() ? kPass : password;
            parts->userInfo = storedName + u':' + storedPassword;
        } else {
            parts->userInfo = storedName;
        }
    }
    // With "demo" and "s3", "/live/demo/s3/7.ts" becomes "/live/{u}/{p}/7.ts". A "+" in a path is
    // a real plus, hence the false.
    parts->path = mapSegments(parts->path, u'/', [&](const QString &segment) {
        return placeholderFor(segment, false, user, pass);
    });
    if (parts->hasQuery) {
        parts->query = mapSegments(parts->query, u'&', [&](const QString &item) {
            // Only what follows the first "=" is compared, with "+" read as a space; the name
            // before it, or an item without "=", stays as it is.
            const qsizetype eq = item.indexOf(u'=');
            if (eq < 0)
                return item;
            return item.left(eq + 1) + placeholderFor(item.mid(eq + 1), true, user, pass);
        });
    }
    return parts->join();
}

// Goes by the form of the path alone, so it also replaces credentials that differ from the
// configured ones.
QString vynStoredXtreamShape(const QString &address)
{
    auto parts = split(address);
    if (!parts)
        return address;
    QStringList segments = parts->path.split(u'/');
    static const QRegularExpression streamFile(QStringLiteral(R"(^\d+(\.[A-Za-z0-9]+)?$)"));
    const qsizetype n = segments.size();
    // Counts from the end, so a server under a sub-path matches too. "/live/a/b/12.ts" has n = 5:
    // the kind at 1, the two credentials at 2 and 3, and the file at 4.
    if (n < 5 || !isStreamKind(segments[n - 4]) || !streamFile.match(segments[n - 1]).hasMatch()
        || segments[n - 3].isEmpty() || segments[n - 2].isEmpty())
        return address;
    segments[n - 3] = kUser;
    segments[n - 2] = kPass;
    parts->path = segments.join(u'/');
    return parts->join();
}

QString vynResolveAddress(const QString &address)
{
    const auto [user, pass] = currentSecrets();
    return vynResolveAddress(address, user, pass);
}

QString vynResolveAddress(const QString &address, const QString &user, const QString &pass)
{
    // A quick way out for addresses without a brace, plain or encoded. "%7" also lets through
    // escapes such as "%7E", in which putBack then finds nothing to replace.
    if (!address.contains(u'{') && !address.contains(QLatin1String("%7"), Qt::CaseInsensitive))
        return address;
    auto parts = split(address);
    if (!parts)
        return address;
    if (parts->hasUserInfo) {
        // Each part gets the values in its own encoding: a space becomes "%20" here and in the
        // path, but "+" in the query. A "/" in a secret becomes "%2F" and so adds no path segment.
        parts->userInfo = putBack(parts->userInfo, QString::fromLatin1(QUrl::toPercentEncoding(user)),
                                  QString::fromLatin1(QUrl::toPercentEncoding(pass)));
    }
    parts->path = putBack(parts->path, vynEncodeUrlComponent(user, false), vynEncodeUrlComponent(pass, false));
    if (parts->hasQuery)
        parts->query = putBack(parts->query, vynEncodeUrlComponent(user, true), vynEncodeUrlComponent(pass, true));
    return parts->join();
}

bool vynHoldsSecret(const QByteArray &bytes, const QString &secret)
{
    // Every text contains the empty one, so an unset secret would always be found.
    if (secret.isEmpty())
        return false;
    // ASCII letters and digits stay as they are in every form below: the longest run of them is in
    // each, so one search rules out a text without the secret (a 50 MB catalog: one pass, not twenty).
    QByteArray run, longest;
    for (const QChar c : secret) {
        // For "ab/cde9" the runs are "ab" and "cde9", and the longer one is searched for.
        if (c.unicode() < 0x80 && c.isLetterOrNumber()) {
            run += char(c.unicode());
        } else {
            if (run.size() > longest.size())
                longest = run;
            run.clear();
        }
    }
    // The last run has no character after it to close it, so it is compared here.
    if (run.size() > longest.size())
        longest = run;
    // A secret without ASCII letters or digits has no such run and goes straight to the full
    // search.
    if (!longest.isEmpty() && !bytes.contains(longest))
        return false;
    QSet<QString> forms;
    for (const QString &form : vynWrittenForms(secret))
        for (const QString &escaped : jsonEscapedForms(form))
            forms.insert(escaped); // the first is the form itself when it has nothing to escape
    // The escaped forms all write "/" as "\/"; these add the ones where it stands bare.
    for (const QString &form : vynWrittenForms(secret))
        forms.insert(form);
    for (const QString &form : std::as_const(forms))
        if (bytes.contains(form.toUtf8()))
            return true;
    return false;
}

QByteArray vynStoredJsonText(const QByteArray &json)
{
    const auto [user, pass] = currentSecrets();
    return vynStoredJsonText(json, user, pass);
}

namespace {
// Whether a JSON text has a backslash before a character outside JSON's own escapes: the reader
// takes "\ " as a space and "\q" as "q", so such a text can spell a secret in a form the quick
// test does not look for, and only reading it tells.
bool hasLenientEscape(const QByteArray &json)
{
    static constexpr QByteArrayView kEscapes("\"\\/bfnrtu");
    for (qsizetype i = json.indexOf('\\'); i >= 0 && i + 1 < json.size(); i = json.indexOf('\\', i + 2)) {
        if (!kEscapes.contains(json.at(i + 1)))
            return true;
    }
    return false;
}
} // namespace

QByteArray vynStoredJsonText(const QByteArray &json, const QString &user, const QString &pass, bool shapeRule)
{
    if (!shapeRule && !hasLenientEscape(json) && !vynHoldsSecret(json, user) && !vynHoldsSecret(json, pass))
        return json;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return json;
    QJsonValue root = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    bool changed = false;
    walk(root, [&](const QString &text) {
        if (!pass.isEmpty() && text == pass)
            return kPass;
        if (!user.isEmpty() && text == user)
            return kUser;
        if (!text.contains(QLatin1String("://")))
            return text;
        const QString stored = vynStoredAddress(text, user, pass);
        return shapeRule ? vynStoredXtreamShape(stored) : stored;
    }, changed);
    if (!changed)
        return json;
    return root.isArray() ? QJsonDocument(root.toArray()).toJson(QJsonDocument::Compact)
                          : QJsonDocument(root.toObject()).toJson(QJsonDocument::Compact);
}
