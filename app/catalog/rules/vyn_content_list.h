#pragma once
// A film or series list of the content cache in compact form: for each entry that is a JSON object,
// the few fields the pages read, as the server typed them (text, number, boolean, null, absent), the
// texts in one shared buffer. Read from the list's JSON text with a SIMD parser, or made from an
// already decoded list; both give the same values a whole-document QJsonDocument parse gives.

#include <QByteArrayView>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringView>
#include <bit>
#include <memory>
#include <optional>
#include <vector>

enum class VynListKind { Films, Series };

class VynContentList
{
public:
    // The fields kept: the id ("stream_id" / "series_id") and picture ("stream_icon" / "cover") by kind.
    enum Field { Id, Name, CategoryId, Image, Year, ReleaseDate, Rating, Extension, Added, LastModified, FieldCount };
    // Numbers as QJsonDocument types them: integral values that fit in 64 bits are integers.
    // Json: an array or object, kept as its compact JSON text.
    enum class Type : quint8 { Absent, Null, False, True, Integer, Double, String, Json };

    struct Value
    {
        Type type = Type::Absent;
        qint64 integer = 0;
        double number = 0;
        QStringView text;

        bool isMissing() const { return type == Type::Absent || type == Type::Null; }
        // The value as a QJsonValue, for the text rules written over QJsonValue (no text here:
        // callers read `text` themselves).
        QJsonValue scalar() const;
    };

    VynContentList() = default;

    // Whether the cached data was a list at all (a non-list is kept so readers can say "invalid").
    bool isArray() const { return m_isArray; }
    // Entries that are objects, in list order (other entries are never shown and are left out).
    qsizetype size() const { return qsizetype(m_slots.size() / FieldCount); }
    Value value(qsizetype entry, Field field) const;

    // The list text ("[...]") read with the SIMD parser, in parallel pieces. Nothing when it is not
    // a JSON list, or when a value is one the SIMD parser reads otherwise than QJsonDocument (a
    // number that only rounds to zero, a nesting past 512 levels, an array or object in a kept
    // field): the caller then decodes the whole document.
    static std::optional<VynContentList> fromJsonText(QByteArrayView text, VynListKind kind);
    // A decoded value (a list, or anything else, which gives an empty non-list).
    static VynContentList fromJson(const QJsonValue &data, VynListKind kind);

    // Appends another list's entries (pieces read in parallel are joined in order).
    void append(VynContentList &&other);
    // Heap bytes held, for the benchmarks.
    qsizetype bytes() const;

private:
    friend class VynContentListBuilder;
    struct Slot
    {
        quint32 offset = 0; // into its entry's text (String, Json) or m_numbers (Integer, Double)
        quint32 length : 28 = 0;
        quint32 type : 4 = 0;
    };
    // The entries made since the last call take their texts from m_text.
    void sealText();

    std::vector<Slot> m_slots; // FieldCount per entry
    QString m_text; // the texts of the entries made here
    // Texts of lists appended, left where they were read rather than copied into one.
    std::vector<QString> m_texts;
    std::vector<const QChar *> m_entryText; // per entry, the text its slots' offsets count from
    std::vector<quint64> m_numbers; // an integer, or the bits of a double
    bool m_isArray = true;
};

// Inline: page builds and search indexes read every field of every entry.
inline VynContentList::Value VynContentList::value(qsizetype entry, Field field) const
{
    const Slot &s = m_slots[size_t(entry) * FieldCount + field];
    Value v;
    v.type = Type(s.type);
    switch (v.type) {
    case Type::Integer: v.integer = qint64(m_numbers[s.offset]); break;
    case Type::Double: v.number = std::bit_cast<double>(m_numbers[s.offset]); break;
    case Type::String:
    case Type::Json: v.text = QStringView(m_entryText[size_t(entry)] + s.offset, qsizetype(s.length)); break;
    case Type::Absent:
    case Type::Null:
    case Type::False:
    case Type::True: break;
    }
    return v;
}

using VynContentListPtr = std::shared_ptr<const VynContentList>;
