#include "vyn_content_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <simdjson.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>
#include <thread>

namespace {
// The pieces a list text is cut into for the parallel read: small enough that a parser's buffers
// stay small, large enough that the cuts cost nothing.
constexpr qsizetype kPieceBytes = 1 << 20;
// Deeper values are left to the whole-document reader, which allows 1,024 levels counted from the
// file's outer object.
constexpr size_t kMaxDepth = 512;

constexpr std::string_view kFilmKeys[VynContentList::FieldCount] = {
    "stream_id", "name", "category_id", "stream_icon", "year", "releaseDate", "rating", "container_extension", "added",
    "last_modified"};
constexpr std::string_view kSeriesKeys[VynContentList::FieldCount] = {
    "series_id", "name", "category_id", "cover", "year", "releaseDate", "rating", "container_extension", "added",
    "last_modified"};

const std::string_view *keysOf(VynListKind kind)
{
    return kind == VynListKind::Films ? kFilmKeys : kSeriesKeys;
}

int fieldOf(std::string_view key, const std::string_view *keys)
{
    // The size and the end letters rule out nearly every other key before the texts are compared.
    for (int f = 0; f < VynContentList::FieldCount; ++f) {
        const std::string_view k = keys[f];
        if (k.size() == key.size() && k.back() == key.back() && k.front() == key.front() && k == key)
            return f;
    }
    return -1;
}

// QJsonDocument keeps an integral number that fits in 64 bits as an integer.
std::optional<qint64> asInteger(double d)
{
    if (std::isfinite(d) && d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
        return qint64(d);
    return std::nullopt;
}

void appendUtf8(QString &out, std::string_view s)
{
    bool ascii = true;
    for (const char c : s)
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) {
        const qsizetype at = out.size();
        out.resize(at + qsizetype(s.size()));
        QChar *p = out.data() + at;
        for (size_t i = 0; i < s.size(); ++i)
            p[i] = QChar(char16_t(uchar(s[i])));
    } else {
        out.append(QString::fromUtf8(s.data(), qsizetype(s.size())));
    }
}
} // namespace

class VynContentListBuilder
{
public:
    explicit VynContentListBuilder(VynContentList &list) : m_list(list) {}

    VynContentList::Slot *beginEntry()
    {
        const size_t at = m_list.m_slots.size();
        m_list.m_slots.resize(at + VynContentList::FieldCount);
        return m_list.m_slots.data() + at;
    }
    void setNull(VynContentList::Slot &s) { s = {0, 0, quint32(VynContentList::Type::Null)}; }
    void setBool(VynContentList::Slot &s, bool b)
    {
        s = {0, 0, quint32(b ? VynContentList::Type::True : VynContentList::Type::False)};
    }
    void setInteger(VynContentList::Slot &s, qint64 i)
    {
        s = {quint32(m_list.m_numbers.size()), 0, quint32(VynContentList::Type::Integer)};
        m_list.m_numbers.push_back(quint64(i));
    }
    void setDouble(VynContentList::Slot &s, double d)
    {
        if (const auto i = asInteger(d)) {
            setInteger(s, *i);
            return;
        }
        s = {quint32(m_list.m_numbers.size()), 0, quint32(VynContentList::Type::Double)};
        m_list.m_numbers.push_back(std::bit_cast<quint64>(d));
    }
    void setStoredDouble(VynContentList::Slot &s, double d)
    {
        s = {quint32(m_list.m_numbers.size()), 0, quint32(VynContentList::Type::Double)};
        m_list.m_numbers.push_back(std::bit_cast<quint64>(d));
    }
    void setText(VynContentList::Slot &s, QStringView text, VynContentList::Type type = VynContentList::Type::String)
    {
        s = {quint32(m_list.m_text.size()), quint32(text.size()), quint32(type)};
        m_list.m_text.append(text);
    }
    void setUtf8(VynContentList::Slot &s, std::string_view text)
    {
        const qsizetype at = m_list.m_text.size();
        appendUtf8(m_list.m_text, text);
        s = {quint32(at), quint32(m_list.m_text.size() - at), quint32(VynContentList::Type::String)};
    }

private:
    VynContentList &m_list;
};

QJsonValue VynContentList::Value::scalar() const
{
    switch (type) {
    case Type::Absent: return QJsonValue(QJsonValue::Undefined);
    case Type::Null: return QJsonValue(QJsonValue::Null);
    case Type::False: return QJsonValue(false);
    case Type::True: return QJsonValue(true);
    case Type::Integer: return QJsonValue(integer);
    case Type::Double: return QJsonValue(number);
    case Type::String: return QJsonValue(text.toString());
    case Type::Json: return QJsonDocument::fromJson(text.toUtf8()).isArray()
            ? QJsonValue(QJsonDocument::fromJson(text.toUtf8()).array())
            : QJsonValue(QJsonDocument::fromJson(text.toUtf8()).object());
    }
    return {};
}

void VynContentList::sealText()
{
    m_entryText.resize(size_t(size()), m_text.constData());
}

void VynContentList::append(VynContentList &&other)
{
    const quint32 numberBase = quint32(m_numbers.size());
    m_numbers.insert(m_numbers.end(), other.m_numbers.begin(), other.m_numbers.end());
    m_slots.reserve(m_slots.size() + other.m_slots.size());
    for (Slot s : other.m_slots) {
        if (Type(s.type) == Type::Integer || Type(s.type) == Type::Double)
            s.offset += numberBase;
        m_slots.push_back(s);
    }
    // The other list's texts move here whole (a moved string keeps its characters where they are),
    // so its entries' text pointers stay right.
    m_entryText.insert(m_entryText.end(), other.m_entryText.begin(), other.m_entryText.end());
    for (QString &text : other.m_texts)
        m_texts.push_back(std::move(text));
    if (!other.m_text.isNull())
        m_texts.push_back(std::move(other.m_text));
    other = VynContentList();
}

qsizetype VynContentList::bytes() const
{
    qsizetype text = m_text.capacity();
    for (const QString &t : m_texts)
        text += t.capacity();
    return qsizetype(m_slots.capacity() * sizeof(Slot) + m_numbers.capacity() * sizeof(quint64)
                     + m_entryText.capacity() * sizeof(const QChar *))
        + text * qsizetype(sizeof(QChar));
}

namespace {
// One piece "[…]" (padded for the parser) into `out`; false when the fast reader cannot decide.
bool readPiece(simdjson::dom::parser &parser, const simdjson::padded_string &piece, VynListKind kind, VynContentList &out)
{
    simdjson::dom::element root;
    if (parser.parse(piece).get(root) != simdjson::SUCCESS)
        return false;
    simdjson::dom::array entries;
    if (root.get_array().get(entries) != simdjson::SUCCESS)
        return false;
    const std::string_view *keys = keysOf(kind);
    VynContentListBuilder build(out);
    bool ok = true;
    // Every number of the piece is looked at: one that only rounds to zero ("1e-400") is refused by
    // QJsonDocument, so the whole document goes to it.
    auto checkNumbers = [&ok](auto &&self, simdjson::dom::element e) -> void {
        switch (e.type()) {
        case simdjson::dom::element_type::DOUBLE:
            if (double(e) == 0)
                ok = false;
            break;
        case simdjson::dom::element_type::ARRAY:
            for (simdjson::dom::element child : simdjson::dom::array(e))
                self(self, child);
            break;
        case simdjson::dom::element_type::OBJECT:
            for (simdjson::dom::key_value_pair field : simdjson::dom::object(e))
                self(self, field.value);
            break;
        default: break;
        }
    };
    for (simdjson::dom::element entry : entries) {
        if (!entry.is_object()) {
            checkNumbers(checkNumbers, entry);
            continue;
        }
        auto *fields = build.beginEntry();
        // A key given twice keeps its last value, as QJsonDocument does.
        for (simdjson::dom::key_value_pair field : simdjson::dom::object(entry)) {
            const int f = fieldOf(field.key, keys);
            const simdjson::dom::element v = field.value;
            if (f < 0) {
                checkNumbers(checkNumbers, v);
                continue;
            }
            auto &s = fields[f];
            switch (v.type()) {
            case simdjson::dom::element_type::STRING: build.setUtf8(s, std::string_view(v)); break;
            case simdjson::dom::element_type::INT64: build.setInteger(s, int64_t(v)); break;
            case simdjson::dom::element_type::UINT64: build.setDouble(s, double(uint64_t(v))); break;
            case simdjson::dom::element_type::DOUBLE:
                if (double(v) == 0)
                    return false;
                build.setDouble(s, double(v));
                break;
            case simdjson::dom::element_type::BOOL: build.setBool(s, bool(v)); break;
            case simdjson::dom::element_type::NULL_VALUE: build.setNull(s); break;
            case simdjson::dom::element_type::ARRAY:
            case simdjson::dom::element_type::OBJECT: return false;
            }
        }
        if (!ok)
            return false;
    }
    return ok;
}

// Cut points of the list text: at "},{" between two entries, about kPieceBytes apart. A cut that
// falls inside a text or a nested value leaves a piece that is no JSON list, and the read fails
// over to the whole-document reader.
QList<qsizetype> cutsOf(QByteArrayView inner)
{
    QList<qsizetype> cuts{0};
    qsizetype from = kPieceBytes;
    while (from < inner.size()) {
        const qsizetype at = inner.indexOf(QByteArrayView("},{"), from);
        if (at < 0)
            break;
        cuts.append(at + 1); // the comma
        from = at + 2 + kPieceBytes;
    }
    cuts.append(inner.size());
    return cuts;
}
} // namespace

std::optional<VynContentList> VynContentList::fromJsonText(QByteArrayView text, VynListKind kind)
{
    qsizetype begin = 0, end = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    if (end - begin < 2 || text[begin] != '[' || text[end - 1] != ']')
        return std::nullopt;
    const QByteArrayView inner = text.sliced(begin + 1, end - begin - 2);
    const QList<qsizetype> cuts = cutsOf(inner);
    const qsizetype pieces = cuts.size() - 1;
    std::vector<VynContentList> parts(static_cast<size_t>(pieces));
    std::vector<char> ok(static_cast<size_t>(pieces), 0);
    const int workers = int(std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, std::min<qsizetype>(pieces, 4)));
    auto work = [&](int worker) {
        simdjson::dom::parser parser;
        if (parser.allocate(kPieceBytes + 64, kMaxDepth) != simdjson::SUCCESS)
            return;
        for (qsizetype p = worker; p < pieces; p += workers) {
            // A cut sits on the comma between two entries: each piece but the first starts after it.
            const qsizetype from = cuts[p] + (p > 0 ? 1 : 0);
            const QByteArrayView body = inner.sliced(from, cuts[p + 1] - from);
            simdjson::padded_string piece(size_t(body.size()) + 2);
            piece.data()[0] = '[';
            std::memcpy(piece.data() + 1, body.data(), size_t(body.size()));
            piece.data()[body.size() + 1] = ']';
            ok[size_t(p)] = readPiece(parser, piece, kind, parts[size_t(p)]);
            parts[size_t(p)].m_text.squeeze();
            parts[size_t(p)].sealText();
            if (!ok[size_t(p)])
                return;
        }
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w)
        threads.emplace_back(work, w);
    work(0);
    for (auto &t : threads)
        t.join();
    // A piece left empty means two commas in a row or a cut at the list's edge: not for this reader.
    for (qsizetype p = 0; p < pieces; ++p)
        if (!ok[size_t(p)] || (pieces > 1 && cuts[p + 1] - cuts[p] < 2))
            return std::nullopt;
    // Entries joined into buffers of the final size, each piece freed once copied; the texts, the
    // bulk, stay in the pieces' buffers.
    VynContentList out;
    size_t slotCount = 0, numberCount = 0;
    for (const VynContentList &part : parts) {
        slotCount += part.m_slots.size();
        numberCount += part.m_numbers.size();
    }
    out.m_slots.reserve(slotCount);
    out.m_numbers.reserve(numberCount);
    out.m_entryText.reserve(slotCount / FieldCount);
    out.m_texts.reserve(parts.size());
    for (VynContentList &part : parts)
        out.append(std::move(part));
    return out;
}

VynContentList VynContentList::fromJson(const QJsonValue &data, VynListKind kind)
{
    VynContentList out;
    if (!data.isArray()) {
        out.m_isArray = false;
        return out;
    }
    const QJsonArray entries = data.toArray();
    const std::string_view *keys = keysOf(kind);
    VynContentListBuilder build(out);
    for (const QJsonValue &v : entries) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        auto *fields = build.beginEntry();
        for (int f = 0; f < FieldCount; ++f) {
            const QJsonValue value = o.value(QLatin1StringView(keys[f].data(), qsizetype(keys[f].size())));
            auto &s = fields[f];
            switch (value.type()) {
            case QJsonValue::Undefined: break;
            case QJsonValue::Null: build.setNull(s); break;
            case QJsonValue::Bool: build.setBool(s, value.toBool()); break;
            case QJsonValue::Double:
                if (value.toVariant().metaType().id() == QMetaType::LongLong)
                    build.setInteger(s, value.toInteger());
                else
                    build.setStoredDouble(s, value.toDouble());
                break;
            case QJsonValue::String: build.setText(s, value.toString()); break;
            case QJsonValue::Array:
                build.setText(s, QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)),
                              VynContentList::Type::Json);
                break;
            case QJsonValue::Object:
                build.setText(s, QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)),
                              VynContentList::Type::Json);
                break;
            }
        }
    }
    out.sealText();
    return out;
}
