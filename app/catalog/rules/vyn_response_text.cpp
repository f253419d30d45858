#include "vyn_response_text.h"

#include "vyn_error.h"
#include "vyn_text.h"

namespace {

QByteArray lowerTrimmed(QByteArrayView v)
{
    return v.trimmed().toByteArray().toLower();
}

struct MediaType
{
    QByteArray type, subtype;
    bool hasCharset = false;
    QByteArray charset;
};

// type "/" subtype *( ";" name "=" value ), value a token or a quoted string. Lenient: what
// cannot be read counts as absent.
MediaType parseMediaType(QByteArrayView header)
{
    MediaType m;
    qsizetype semi = header.indexOf(';');
    const QByteArrayView full = semi < 0 ? header : header.first(semi);
    const qsizetype slash = full.indexOf('/');
    if (slash >= 0) {
        m.type = lowerTrimmed(full.first(slash));
        m.subtype = lowerTrimmed(full.sliced(slash + 1));
    }
    qsizetype i = semi < 0 ? header.size() : semi + 1;
    while (i < header.size()) {
        qsizetype eq = header.indexOf('=', i);
        if (eq < 0)
            break;
        const QByteArray name = lowerTrimmed(header.sliced(i, eq - i));
        qsizetype j = eq + 1;
        while (j < header.size() && (header[j] == ' ' || header[j] == '\t'))
            ++j;
        QByteArray value;
        if (j < header.size() && header[j] == '"') {
            ++j;
            while (j < header.size() && header[j] != '"') {
                if (header[j] == '\\' && j + 1 < header.size())
                    ++j;
                value.append(header[j]);
                ++j;
            }
            qsizetype next = header.indexOf(';', j);
            i = next < 0 ? header.size() : next + 1;
        } else {
            qsizetype next = header.indexOf(';', j);
            value = header.sliced(j, (next < 0 ? header.size() : next) - j).trimmed().toByteArray();
            i = next < 0 ? header.size() : next + 1;
        }
        if (name == "charset" && !m.hasCharset) {
            m.hasCharset = true;
            m.charset = value.trimmed().toLower();
        }
    }
    return m;
}

// The table of known encoding names.
bool knownCharset(const QByteArray &name, VynTextEncoding &out)
{
    static const char *const latin1[] = {"iso_8859-1:1987", "iso-ir-100", "iso_8859-1", "iso-8859-1",
                                         "latin1", "l1", "ibm819", "cp819", "csisolatin1"};
    static const char *const ascii[] = {"iso-ir-6", "ansi_x3.4-1968", "ansi_x3.4-1986", "iso_646.irv:1991",
                                        "iso646-us", "us-ascii", "us", "ibm367", "cp367", "csascii", "ascii"};
    if (name == "utf-8" || name == "csutf8") {
        out = VynTextEncoding::Utf8;
        return true;
    }
    for (const char *n : latin1)
        if (name == n) {
            out = VynTextEncoding::Latin1;
            return true;
        }
    for (const char *n : ascii)
        if (name == n) {
            out = VynTextEncoding::Ascii;
            return true;
        }
    return false;
}

} // namespace

VynResponseCharset vynResponseCharset(QByteArrayView contentType, QByteArrayView body)
{
    const MediaType m = parseMediaType(contentType);
    if (m.hasCharset) {
        VynTextEncoding e;
        if (knownCharset(m.charset, e))
            return {e, true};
        return {VynTextEncoding::Latin1, false};
    }
    if (m.type == "application" && m.subtype == "json")
        return {VynTextEncoding::Utf8, true};
    if (vyn::text::isValidUtf8(body))
        return {VynTextEncoding::Utf8, false};
    return {VynTextEncoding::Latin1, false};
}

bool vynBytesValidFor(VynTextEncoding encoding, QByteArrayView body)
{
    switch (encoding) {
    case VynTextEncoding::Utf8: return vyn::text::isValidUtf8(body);
    case VynTextEncoding::Ascii: return vyn::text::isAsciiBytes(body);
    case VynTextEncoding::Latin1: return true;
    }
    return true;
}

QString vynResponseText(QByteArrayView body, QByteArrayView contentType)
{
    const VynResponseCharset cs = vynResponseCharset(contentType, body);
    if (cs.strict && !vynBytesValidFor(cs.encoding, body))
        throw VynFormatError(QStringLiteral("Réponse mal encodée"));
    if (cs.encoding == VynTextEncoding::Latin1)
        return QString::fromLatin1(body);
    return QString::fromUtf8(body); // valid UTF-8 or ASCII here
}
