#include "vyn_playlist_url.h"

#include "vyn_stored_address.h"
#include "vyn_text.h"

#include <QByteArray>
#include <QSet>

using namespace vyn::text;

QVariantMap VynXtreamCredentials::toMap() const
{
    return {{QStringLiteral("base"), base}, {QStringLiteral("user"), user}, {QStringLiteral("pass"), pass}};
}

std::optional<VynXtreamCredentials> vynXtreamCredentials(const QString &playlistType, const QString &server,
                                                         const QString &username, const QString &password)
{
    if (playlistType != QLatin1StringView("xtream"))
        return std::nullopt;
    QStringView base = trimmedView(server);
    while (base.endsWith(u'/'))
        base.chop(1);
    VynXtreamCredentials c{base.toString(), trimmed(username), password.isNull() ? QString() : password};
    if (c.base.isEmpty() || c.user.isEmpty() || c.pass.isEmpty())
        return std::nullopt;
    return c;
}

namespace {

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Query component decoding with UTF-8: "+" is a blank, %XX a byte, a character above
// U+007F in the text fails, and the bytes must be valid UTF-8. The caller has already checked
// that every "%" is followed by two hexadecimal digits.
std::optional<QString> decodeQueryComponent(QStringView text)
{
    bool simple = true;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c > 127 || c == u'%' || c == u'+') {
            simple = false;
            break;
        }
    }
    if (simple)
        return text.toString();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 127)
            return std::nullopt;
        if (c == u'%') {
            if (i + 2 >= text.size())
                return std::nullopt;
            const int hi = hexValue(text[i + 1].unicode()), lo = hexValue(text[i + 2].unicode());
            if (hi < 0 || lo < 0)
                return std::nullopt;
            bytes.append(char(hi * 16 + lo));
            i += 2;
        } else if (c == u'+') {
            bytes.append(' ');
        } else {
            bytes.append(char(c));
        }
    }
    if (!isValidUtf8(bytes))
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

bool hasBarePercent(QStringView piece)
{
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (piece[i] != u'%')
            continue;
        if (i + 2 >= piece.size() || hexValue(piece[i + 1].unicode()) < 0 || hexValue(piece[i + 2].unicode()) < 0)
            return true;
    }
    return false;
}

} // namespace

QVariantMap vynNormalizePlaylist(const QVariantMap &description, bool *converted)
{
    if (converted)
        *converted = false;
    const QVariant typeValue = description.value(QStringLiteral("type"));
    if (typeValue.metaType().id() != QMetaType::QString || typeValue.toString() != QLatin1StringView("m3u"))
        return description;
    const QVariant urlValue = description.value(QStringLiteral("url"));
    const QString urlText = urlValue.isNull() ? QString() : urlValue.toString();
    const QStringView url = trimmedView(urlText);

    // ^(https?://[^/?#]+)(/[^?#]*)\?([^#]+)$ with the i flag.
    qsizetype pos;
    if (matchesAsciiAt(url, 0, QLatin1StringView("https://")))
        pos = 8;
    else if (matchesAsciiAt(url, 0, QLatin1StringView("http://")))
        pos = 7;
    else
        return description;
    qsizetype authorityEnd = pos;
    while (authorityEnd < url.size() && url[authorityEnd] != u'/' && url[authorityEnd] != u'?'
           && url[authorityEnd] != u'#')
        ++authorityEnd;
    if (authorityEnd == pos || authorityEnd >= url.size() || url[authorityEnd] != u'/')
        return description;
    qsizetype pathEnd = authorityEnd;
    while (pathEnd < url.size() && url[pathEnd] != u'?' && url[pathEnd] != u'#')
        ++pathEnd;
    if (pathEnd >= url.size() || url[pathEnd] != u'?')
        return description;
    const QStringView authority = url.first(authorityEnd);
    const QStringView path = url.sliced(authorityEnd, pathEnd - authorityEnd);
    const QStringView query = url.sliced(pathEnd + 1);
    if (query.isEmpty() || query.contains(u'#'))
        return description;

    // /get\.php$
    if (!matchesAsciiAt(path, path.size() - 8, QLatin1StringView("/get.php")))
        return description;
    if (authority.contains(u'@'))
        return description;

    QString username, password, type;
    bool haveUsername = false, havePassword = false;
    QSet<QString> seen;
    for (QStringView piece : query.tokenize(u'&')) {
        const qsizetype eq = piece.indexOf(u'=');
        if (eq < 0)
            return description;
        if (hasBarePercent(piece))
            return description;
        const auto name = decodeQueryComponent(piece.first(eq));
        const auto value = decodeQueryComponent(piece.sliced(eq + 1));
        if (!name || !value)
            return description;
        const bool known = *name == QLatin1StringView("username") || *name == QLatin1StringView("password")
            || *name == QLatin1StringView("type") || *name == QLatin1StringView("output");
        if (!known || seen.contains(*name))
            return description;
        seen.insert(*name);
        if (*name == QLatin1StringView("username")) {
            username = *value;
            haveUsername = true;
        } else if (*name == QLatin1StringView("password")) {
            password = *value;
            havePassword = true;
        } else if (*name == QLatin1StringView("type")) {
            type = *value;
        }
    }
    if (!haveUsername || username.isEmpty() || !havePassword || password.isEmpty())
        return description;
    // ^m3u(_plus)?$ with the i flag.
    const bool typeOk = (type.size() == 3 && matchesAsciiAt(type, 0, QLatin1StringView("m3u")))
        || (type.size() == 8 && matchesAsciiAt(type, 0, QLatin1StringView("m3u_plus")));
    if (!typeOk)
        return description;

    QVariantMap result = description;
    result.insert(QStringLiteral("type"), QStringLiteral("xtream"));
    result.insert(QStringLiteral("url"), authority.toString().append(path.first(path.size() - 8)));
    result.insert(QStringLiteral("username"), username);
    result.insert(QStringLiteral("password"), password);
    if (converted)
        *converted = true;
    return result;
}

VynPlaylistValidation vynValidatePlaylist(VynPlaylistForm &form)
{
    using Field = VynPlaylistValidation::Field;
    const QVariantMap normalized = vynNormalizePlaylist(
        {{QStringLiteral("type"), form.type}, {QStringLiteral("url"), trimmed(form.m3uUrl)}});
    if (form.type == QLatin1StringView("m3u")
        && normalized.value(QStringLiteral("type")).toString() == QLatin1StringView("xtream")) {
        form.type = QStringLiteral("xtream");
        form.server = normalized.value(QStringLiteral("url")).toString();
        form.username = normalized.value(QStringLiteral("username")).toString();
        form.password = normalized.value(QStringLiteral("password")).toString();
    }
    if (trimmedView(form.name).isEmpty())
        return {false, QStringLiteral("Donne un nom à la playlist."), Field::Name};
    if (form.type == QLatin1StringView("xtream")) {
        if (trimmedView(form.server).isEmpty())
            return {false, QStringLiteral("Entre l’URL du serveur."), Field::Server};
        if (trimmedView(form.username).isEmpty())
            return {false, QStringLiteral("Entre le nom d’utilisateur."), Field::Username};
        if (form.password.isEmpty())
            return {false, QStringLiteral("Entre le mot de passe."), Field::Password};
        return {true, QString(), Field::None};
    }
    const QStringView m3u = trimmedView(form.m3uUrl);
    if (!m3u.isEmpty() && (m3u.startsWith(QLatin1StringView("http://")) || m3u.startsWith(QLatin1StringView("https://"))))
        return {true, QString(), Field::None};
    return {false, QStringLiteral("Entre une URL M3U valide."), Field::M3uUrl};
}

QString vynXtreamLiveAddress(const VynXtreamCredentials &c, const QString &streamId)
{
    return c.base + QStringLiteral("/live/") + QLatin1String(kVynUserPlaceholder) + u'/'
           + QLatin1String(kVynPassPlaceholder) + u'/' + streamId + QStringLiteral(".ts");
}
