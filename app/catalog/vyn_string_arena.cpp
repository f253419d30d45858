#include "vyn_string_arena.h"

#include <cstring>

char16_t *VynStringArena::reserve(qsizetype n)
{
    if (m_block.isNull() || m_used + n + 1 > m_block.size()) {
        m_block = QString(std::max(m_blockChars, n + 1), Qt::Uninitialized);
        m_used = 0;
    }
    return m_block.data_ptr().data() + m_used; // no detach: the block is shared by design
}

QString VynStringArena::commit(char16_t *at, qsizetype n)
{
    if (n == 0)
        return QString();
    at[n] = 0;
    m_used += n + 1;
    QString::DataPointer &block = m_block.data_ptr();
    // The DataPointer built next takes over a reference without adding one, so it is counted here;
    // otherwise the block would be freed too early.
    block.d_ptr()->ref();
    return QString(QString::DataPointer(block.d_ptr(), at, n));
}

QString VynStringArena::fromUtf16(const char16_t *text, qsizetype n)
{
    char16_t *at = reserve(n);
    std::memcpy(at, text, size_t(n) * sizeof(char16_t));
    return commit(at, n);
}

QString VynStringArena::fromLatin1(const char *text, qsizetype n)
{
    char16_t *at = reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        at[i] = char16_t(uchar(text[i]));
    return commit(at, n);
}

QString VynStringArena::fromUtf8(const char *text, qsizetype n)
{
    char16_t *at = reserve(n); // UTF-16 never needs more units than UTF-8 has bytes
    qsizetype i = 0;
    for (; i < n && uchar(text[i]) < 0x80; ++i)
        at[i] = char16_t(text[i]);
    if (i == n)
        return commit(at, n);
    QChar *end = m_utf8.appendToBuffer(reinterpret_cast<QChar *>(at + i), QByteArrayView(text + i, n - i));
    return commit(at, reinterpret_cast<char16_t *>(end) - at);
}
