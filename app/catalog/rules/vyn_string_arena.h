#pragma once
// Many short QStrings carved out of a few large shared allocations. Each string is an ordinary
// QString that holds a reference on its block (Qt 6 strings carry their own data pointer, so a
// string may start inside a block), NUL-terminated like every QString. Writing to one detaches it
// as usual. Parsing 200,000 playlist entries this way costs a few hundred allocations instead of
// half a million. A block lives as long as any string cut from it.

#include <QString>
#include <QStringDecoder>

// Asks the kernel for transparent huge pages over the 2 MiB-aligned part of [data, data + bytes)
// (Linux; a no-op elsewhere). On virtual machines a page fault can cost 20 us: a 100 MB result
// touched page by page then costs half a second, with huge pages a few milliseconds.
void vynAdviseHugePages(void *data, qsizetype bytes);

class VynStringArena
{
public:
    explicit VynStringArena(qsizetype blockChars = 64 * 1024) : m_blockChars(blockChars) {}

    QString fromUtf16(const char16_t *text, qsizetype n);
    QString fromLatin1(const char *text, qsizetype n);
    // text must be valid UTF-8 (a byte-order mark is kept as U+FEFF, as QString::fromUtf8 does).
    QString fromUtf8(const char *text, qsizetype n);

private:
    // Room for n characters and a terminator; returns where to write.
    char16_t *reserve(qsizetype n);
    QString commit(char16_t *at, qsizetype n);

    qsizetype m_blockChars;
    QString m_block;
    qsizetype m_used = 0;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};
