#pragma once
// Reading a content cache file's text: {"source":"…","saved_at":"…","data":[…]}. Pure, so the
// reader is fuzzed on any bytes.

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// The head of the file in the form this program writes: {"source":"…","saved_at":"…","data":[…]}
// with two plain texts (ASCII, no escapes), the list running to the closing brace. The list text is
// text[dataBegin, dataEnd).
struct VynOwnCacheHead
{
    QString source;
    QString savedAt;
    qsizetype dataBegin = 0;
    qsizetype dataEnd = 0;
};
std::optional<VynOwnCacheHead> vynOwnContentCacheHead(const char *text, qsizetype size);

// The file in the form this program writes: its catalog is parsed as two halves on two threads, in
// place in two writable copies of the same `size` bytes (one closes the first half with "]", the
// other opens the second with "["). Anything else gives nothing; the caller then uses the
// whole-document parser. Whatever it returns, the whole-document parser gives the same object.
std::optional<QJsonObject> vynDecodeOwnContentCache(char *first, char *second, qsizetype size);

// Any text: the own form first, else the whole-document parser; nothing when it is no JSON object.
std::optional<QJsonObject> vynDecodeContentCache(const QByteArray &text);
