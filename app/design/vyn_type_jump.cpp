#include "vyn_type_jump.h"

#include "vyn_text_chars.h"

#include <algorithm>

namespace {
char16_t foldChar(char16_t c)
{
    if (c < 0x80)
        return vyn::text::asciiLower(c);
    if (c >= 0xD800 && c <= 0xDFFF)
        return c; // half of a pair: compared as it is
    return vyn::text::foldAccent(char16_t(QChar::toLower(char32_t(c))));
}
} // namespace

QString vynFoldTyping(QStringView typed)
{
    QString out(typed.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < typed.size(); ++i)
        out[i] = QChar(foldChar(typed[i].unicode()));
    return out;
}

bool vynNameStartsWith(QStringView name, QStringView folded)
{
    qsizetype i = 0;
    while (i < name.size() && !name[i].isLetterOrNumber())
        ++i;
    if (name.size() - i < folded.size())
        return false;
    for (qsizetype k = 0; k < folded.size(); ++k)
        if (foldChar(name[i + k].unicode()) != folded[k].unicode())
            return false;
    return true;
}

int VynTypeJump::next(QStringView typed, qint64 nowMs, int current, int count,
                      const std::function<QString(int)> &nameAt)
{
    if (!m_typing || nowMs < m_lastMs || nowMs - m_lastMs > kPauseMs)
        m_word.clear();
    m_typing = true;
    m_lastMs = nowMs;
    m_word += vynFoldTyping(typed);
    if (m_word.isEmpty() || count <= 0)
        return -1;
    const bool oneLetter = std::all_of(m_word.cbegin(), m_word.cend(), [&](QChar c) { return c == m_word.front(); });
    const QStringView wanted = oneLetter ? QStringView(m_word).left(1) : QStringView(m_word);
    current = std::clamp(current, -1, count - 1);
    // One letter moves on from the current row; a word may stay on it.
    const int first = oneLetter ? current + 1 : std::max(0, current);
    for (int k = 0; k < count; ++k) {
        const int row = (first + k) % count;
        if (vynNameStartsWith(nameAt(row), wanted))
            return row;
    }
    return -1;
}
