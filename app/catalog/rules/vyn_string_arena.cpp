#include "vyn_string_arena.h"

#include "vyn_text.h"

#include <cstring>
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

void vynAdviseHugePages(void *data, qsizetype bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr quintptr huge = 2 * 1024 * 1024;
    const quintptr begin = (quintptr(data) + huge - 1) & ~(huge - 1);
    const quintptr end = (quintptr(data) + quintptr(bytes)) & ~(huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

char16_t *VynStringArena::reserve(qsizetype n)
{
    if (m_block.isNull() || m_used + n + 1 > m_block.size()) {
        m_block = QString(std::max(m_blockChars, n + 1), Qt::Uninitialized);
        m_used = 0;
        if (m_block.size() * qsizetype(sizeof(char16_t)) >= 4 * 1024 * 1024)
            vynAdviseHugePages(m_block.data_ptr().data(), m_block.size() * qsizetype(sizeof(char16_t)));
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
    if (vyn::text::isAsciiBytes(QByteArrayView(text, n))) {
        for (qsizetype i = 0; i < n; ++i) // widening without an exit: the compiler vectorises it
            at[i] = char16_t(uchar(text[i]));
        return commit(at, n);
    }
    QChar *end = m_utf8.appendToBuffer(reinterpret_cast<QChar *>(at), QByteArrayView(text, n));
    return commit(at, reinterpret_cast<char16_t *>(end) - at);
}
