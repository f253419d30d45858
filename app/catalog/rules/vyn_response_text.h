#pragma once
// The response text rule: which character set turns the bytes of a
// download into text, given its Content-Type header.
//
//   - a charset parameter naming a known encoding (the table of known encoding names: UTF-8,
//     ISO-8859-1, US-ASCII and their aliases, letter case ignored) selects it, and bytes invalid
//     for it fail with a format error;
//   - an unknown charset name reads as ISO-8859-1 (every byte is a character there, so nothing is lost);
//   - application/json without charset reads as UTF-8, JSON's own encoding (invalid bytes fail);
//   - any other body without a charset parameter (no Content-Type, a text type without charset,
//     ...) reads as UTF-8 when its bytes are valid UTF-8, else as ISO-8859-1. Reading all of these
//     as ISO-8859-1 would turn every UTF-8 playlist served without charset into mojibake.

#include <QByteArray>
#include <QString>

enum class VynTextEncoding { Utf8, Latin1, Ascii };

struct VynResponseCharset
{
    VynTextEncoding encoding = VynTextEncoding::Latin1;
    bool strict = false; // true when invalid bytes fail the request
};

// The encoding the rule picks for this Content-Type header and body (the body matters only
// when no charset is given).
VynResponseCharset vynResponseCharset(QByteArrayView contentType, QByteArrayView body);

// True when the body is valid for the encoding.
bool vynBytesValidFor(VynTextEncoding encoding, QByteArrayView body);

// The body as text by the rule above. Throws VynFormatError for bytes invalid under an explicit
// charset or for application/json.
QString vynResponseText(QByteArrayView body, QByteArrayView contentType);
