#pragma once
// A table from texts to numbers for one build (grouping titles, interning category ids): open
// addressing over views of texts the caller keeps alive, with a fast unseeded hash. Only lookups
// depend on the hash, never the order of what is found.

#include <QList>
#include <QStringView>
#include <cstring>
#include <vector>

// A multiply-mix hash of the UTF-16 bytes (QHash's seeded string hash costs several times more on
// keys of a hundred characters).
inline quint64 vynFastTextHash(QStringView text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.utf16());
    qsizetype n = text.size() * qsizetype(sizeof(char16_t));
    quint64 h = 0x9E3779B97F4A7C15ull ^ quint64(n);
    for (; n >= 8; n -= 8, p += 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    if (n > 0) {
        quint64 w = 0;
        std::memcpy(&w, p, size_t(n));
        h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

class VynTextIndex
{
public:
    // Room for `maxKeys` keys; the table is kept at most half full.
    explicit VynTextIndex(qsizetype maxKeys)
    {
        qsizetype capacity = 16;
        while (capacity < 2 * maxKeys)
            capacity *= 2;
        m_mask = quint64(capacity - 1);
        m_slots.assign(size_t(capacity), Slot{0, -1});
    }

    // The number of `text` (h its vynFastTextHash), or -1 after recording `number` for it; `keys`
    // maps every recorded number to its text, and must hold `text` at `number` by the next call.
    template<typename Keys>
    qint32 findOrAdd(QStringView text, quint64 h, const Keys &keys, qint32 number)
    {
        const quint32 tag = quint32(h >> 32);
        for (quint64 i = h & m_mask;; i = (i + 1) & m_mask) {
            Slot &slot = m_slots[size_t(i)];
            if (slot.number < 0) {
                slot = {tag, number};
                return -1;
            }
            if (slot.tag == tag) {
                const QStringView known = keys[slot.number];
                // An empty view may have no storage at all, and memcmp must not be given a null
                // pointer even for no bytes: two empty texts are equal without it.
                if (known.size() == text.size()
                    && (text.isEmpty()
                        || std::memcmp(known.utf16(), text.utf16(), size_t(text.size()) * sizeof(char16_t)) == 0))
                    return slot.number;
            }
        }
    }

private:
    struct Slot
    {
        quint32 tag;
        qint32 number; // -1: empty
    };
    std::vector<Slot> m_slots;
    quint64 m_mask = 0;
};
