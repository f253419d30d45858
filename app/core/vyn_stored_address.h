#pragma once
// Addresses at rest: the source's user name and password never sit in a file. Everywhere an address
// is kept (caches, favourites, history, preferences, memory) the two are fixed placeholders; the real
// values go back in only on the way to the engine (vynResolveAddress).

#include <QByteArray>
#include <QString>

// The placeholders, percent-encoded so the address stays a valid URL: "/live/%7Bu%7D/%7Bp%7D/1.ts".
inline constexpr char kVynUserPlaceholder[] = "%7Bu%7D";
inline constexpr char kVynPassPlaceholder[] = "%7Bp%7D";

// URL component encoding: letters, digits and - _ . ! ~ * ' ( ) stay, a space becomes "+" when
// spaceAsPlus (query values) or "%20", every other byte of the UTF-8 form "%XX" (upper case).
QString vynEncodeUrlComponent(const QString &text, bool spaceAsPlus);

// The user name and password of the current source. The library sets them whenever they change;
// any thread may read them.
void vynSetAddressSecrets(const QString &user, const QString &pass);

// The stored form: a user-info part, a path segment or a query value equal (once decoded) to the
// user name or the password becomes its placeholder; the rest of the text is kept as it is.
// Empty secrets change nothing. The first form uses the current secrets.
QString vynStoredAddress(const QString &address);
QString vynStoredAddress(const QString &address, const QString &user, const QString &pass);

// The stored form of an address whose secrets are unknown (a list of another configuration): the
// two segments after /live/, /movie/, /series/ or /timeshift/ when the address ends in a stream
// number there ("/live/U/P/123.ts"). Any other address is returned unchanged.
QString vynStoredXtreamShape(const QString &address);

// The address the engine opens: each placeholder becomes the real value, encoded for its place
// (user info, path segment, query value). An address without placeholders is returned unchanged.
QString vynResolveAddress(const QString &address);
QString vynResolveAddress(const QString &address, const QString &user, const QString &pass);

// A JSON text with every address in it (any string holding "://") put in the stored form, and any
// string equal to a secret replaced by its placeholder. Returns the text unchanged (same bytes)
// when no written form of the secrets occurs in it, it has no escape outside JSON's own set (which
// the reader would still take) and shapeRule is false. shapeRule also applies
// vynStoredXtreamShape to every address.
QByteArray vynStoredJsonText(const QByteArray &json, const QString &user, const QString &pass, bool shapeRule = false);
// The same with the current secrets.
QByteArray vynStoredJsonText(const QByteArray &json);

// True when the bytes hold a written form of the secret: plain UTF-8, percent-encoded (either hex
// case, space as "+" or "%20") or JSON-escaped ("\/", "\u00e9"). The quick test before a rewrite.
bool vynHoldsSecret(const QByteArray &bytes, const QString &secret);
