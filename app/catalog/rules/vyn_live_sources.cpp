#include "vyn_live_sources.h"

#include "vyn_json_writer.h"
#include "vyn_string_arena.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <simdjson.h>

#include <string_view>

namespace {
// Deeper values are left to QJsonDocument, which allows 1,024 levels.
constexpr size_t kMaxDepth = 512;

using Element = simdjson::dom::element;
using Type = simdjson::dom::element_type;

// The channel keys read, as VynChannelSource::fromJson reads them.
enum Key { StreamId, Url, Name, TvgId, EpgChannelId, GroupTitle, Country, TvgCountry, StreamIcon, Language,
           CategoryId, QualityLabel, DisplayName, KeyCount };
constexpr std::string_view kKeys[KeyCount] = {
    "stream_id", "url", "name", "tvg_id", "epg_channel_id", "group_title", "country", "tvg_country",
    "stream_icon", "language", "category_id", "quality_label", "display_name"};

int keyOf(std::string_view key)
{
    for (int k = 0; k < KeyCount; ++k)
        if (kKeys[k] == key)
            return k;
    return -1;
}

QString textForm(const QJsonValue &value)
{
    const QString s = vynJsonText(value);
    return s.isNull() ? QStringLiteral("null") : s;
}

struct Fast
{
    bool ok = true;
    // The texts of a 50,000-channel list are half a million short strings: cut from shared blocks,
    // they cost a few hundred allocations and are freed with them.
    VynStringArena arena{256 * 1024};

    // A value the result does not read: only its numbers matter, as one that rounds to zero
    // ("1e-400") makes QJsonDocument refuse the whole text.
    void skip(Element e)
    {
        switch (e.type()) {
        case Type::DOUBLE:
            if (double(e) == 0)
                ok = false;
            break;
        case Type::ARRAY:
            for (Element child : simdjson::dom::array(e))
                skip(child);
            break;
        case Type::OBJECT:
            for (simdjson::dom::key_value_pair field : simdjson::dom::object(e))
                skip(field.value);
            break;
        default: break;
        }
    }

    // vynJsonText of a value: null for absent or null; only texts, booleans and integers (which
    // QJsonDocument keeps as 64-bit integers) are read here, anything else goes to QJsonDocument.
    QString text(const Element *e)
    {
        if (!e)
            return QString();
        switch (e->type()) {
        case Type::NULL_VALUE: return QString();
        case Type::STRING: {
            const std::string_view s(*e);
            // The parser has checked the UTF-8.
            return s.empty() ? QStringLiteral("") : arena.fromUtf8(s.data(), qsizetype(s.size()));
        }
        case Type::BOOL: return bool(*e) ? QStringLiteral("true") : QStringLiteral("false");
        case Type::INT64: return QString::number(int64_t(*e));
        case Type::UINT64:
        case Type::DOUBLE:
        case Type::ARRAY:
        case Type::OBJECT: break;
        }
        ok = false;
        return QString();
    }

    static bool present(const Element *e) { return e && e->type() != Type::NULL_VALUE; }
};

bool readFast(QByteArrayView text, VynLiveSources &out)
{
    simdjson::dom::parser parser;
    if (parser.allocate(size_t(text.size()), kMaxDepth) != simdjson::SUCCESS)
        return false;
    Element root;
    if (parser.parse(text.data(), size_t(text.size()), false).get(root) != simdjson::SUCCESS || !root.is_object())
        return false;
    Fast fast;
    // A key given twice keeps its last value, as QJsonDocument does; the earlier one is still looked at.
    std::optional<Element> source, categories, channels;
    auto keep = [&fast](std::optional<Element> &slot, Element e) {
        if (slot)
            fast.skip(*slot);
        slot = e;
    };
    for (simdjson::dom::key_value_pair field : simdjson::dom::object(root)) {
        if (field.key == "source")
            keep(source, field.value);
        else if (field.key == "categories")
            keep(categories, field.value);
        else if (field.key == "channels")
            keep(channels, field.value);
        else
            fast.skip(field.value);
    }
    if (source && source->type() != Type::NULL_VALUE)
        out.source = fast.text(&*source);
    if (categories && !categories->is_array())
        fast.skip(*categories);
    if (categories && categories->is_array()) {
        for (Element c : simdjson::dom::array(*categories)) {
            if (!c.is_object()) {
                fast.skip(c);
                continue;
            }
            std::optional<Element> id, name;
            for (simdjson::dom::key_value_pair field : simdjson::dom::object(c)) {
                if (field.key == "id")
                    keep(id, field.value);
                else if (field.key == "name")
                    keep(name, field.value);
                else
                    fast.skip(field.value);
            }
            const QString key = fast.text(id ? &*id : nullptr);
            const QString value = fast.text(name ? &*name : nullptr);
            out.categories.append({key, value});
            out.categoryNames.insert(key.isNull() ? QStringLiteral("null") : key,
                                     value.isNull() ? QStringLiteral("null") : value);
        }
    }
    if (channels && !channels->is_array())
        fast.skip(*channels);
    if (channels && channels->is_array()) {
        const simdjson::dom::array list(*channels);
        out.channelEntries = qsizetype(list.size());
        out.sources.reserve(qsizetype(list.size()));
        out.missing.reserve(qsizetype(list.size()));
        for (Element c : list) {
            if (!c.is_object()) {
                fast.skip(c);
                continue;
            }
            Element values[KeyCount];
            bool seen[KeyCount] = {};
            for (simdjson::dom::key_value_pair field : simdjson::dom::object(c)) {
                const int k = keyOf(field.key);
                if (k < 0) {
                    fast.skip(field.value);
                    continue;
                }
                if (seen[k])
                    fast.skip(values[k]);
                values[k] = field.value;
                seen[k] = true;
            }
            auto at = [&](Key k) -> const Element * { return seen[k] ? &values[k] : nullptr; };
            auto field = [&](Key k) { return fast.text(at(k)); };
            // The key, or its older name when the key is missing or null (the one left unread is still
            // looked at for its numbers).
            auto either = [&](Key k, Key older) {
                if (!Fast::present(at(k)))
                    return field(older);
                if (at(older))
                    fast.skip(*at(older));
                return field(k);
            };
            auto set = [](QString &member, QString value) { member = value.isNull() ? QStringLiteral("") : std::move(value); };
            VynChannelSource s;
            const QString category = field(CategoryId);
            set(s.streamId, field(StreamId));
            set(s.url, field(Url));
            set(s.name, field(Name));
            set(s.tvgId, either(TvgId, EpgChannelId));
            if (Fast::present(at(GroupTitle)))
                set(s.groupTitle, field(GroupTitle));
            else
                set(s.groupTitle, category.isNull() ? QString() : out.categoryNames.value(category));
            set(s.country, either(Country, TvgCountry));
            set(s.streamIcon, field(StreamIcon));
            set(s.language, field(Language));
            set(s.qualityLabel, either(QualityLabel, DisplayName));
            quint8 missing = 0;
            if (!Fast::present(at(StreamId)))
                missing |= VynLiveSources::NoStreamId;
            if (!Fast::present(at(Name)))
                missing |= VynLiveSources::NoName;
            if (category.isNull())
                missing |= VynLiveSources::NoCategoryId;
            set(s.categoryId, category);
            if (!fast.ok)
                return false;
            out.sources.append(std::move(s));
            out.missing.append(missing);
        }
    }
    return fast.ok;
}
} // namespace

VynLiveSources vynLiveSourcesFromJson(const QJsonObject &cache)
{
    VynLiveSources out;
    const QJsonValue source = cache.value(u"source");
    if (!source.isUndefined() && !source.isNull())
        out.source = textForm(source);
    const QJsonArray categories = cache.value(u"categories").toArray();
    out.categoryNames.reserve(categories.size());
    for (const QJsonValue &v : categories) {
        if (!v.isObject())
            continue;
        const QJsonObject c = v.toObject();
        out.categories.append({vynJsonText(c.value(u"id")), vynJsonText(c.value(u"name"))});
        out.categoryNames.insert(textForm(c.value(u"id")), textForm(c.value(u"name")));
    }
    const QJsonValue channelList = cache.value(u"channels");
    const QJsonArray channels = channelList.toArray();
    if (channelList.isArray())
        out.channelEntries = channels.size();
    out.sources.reserve(channels.size());
    out.missing.reserve(channels.size());
    auto absent = [](const QJsonObject &o, QStringView key) {
        const QJsonValue v = o.value(key);
        return v.isUndefined() || v.isNull();
    };
    for (const QJsonValue &v : channels) {
        if (!v.isObject())
            continue;
        const QJsonObject channel = v.toObject();
        quint8 missing = 0;
        if (absent(channel, u"stream_id"))
            missing |= VynLiveSources::NoStreamId;
        if (absent(channel, u"name"))
            missing |= VynLiveSources::NoName;
        if (absent(channel, u"category_id"))
            missing |= VynLiveSources::NoCategoryId;
        out.sources.append(VynChannelSource::fromJson(channel, out.categoryNames));
        out.missing.append(missing);
    }
    return out;
}

std::optional<VynLiveSources> vynLiveSourcesSimd(QByteArrayView text)
{
    // The parser reads up to its padding past the end: the text is copied into a padded buffer.
    simdjson::padded_string padded(text.data(), size_t(text.size()));
    VynLiveSources out;
    if (!readFast(QByteArrayView(padded.data(), qsizetype(padded.size())), out))
        return std::nullopt;
    return out;
}

std::optional<VynLiveSources> vynLiveSourcesFromText(QByteArrayView text)
{
    if (auto fast = vynLiveSourcesSimd(text))
        return fast;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return vynLiveSourcesFromJson(doc.object());
}

namespace {
QString textOrNull(const QJsonValue &value)
{
    const QString s = vynJsonText(value);
    return s.isNull() ? QStringLiteral("null") : s;
}
} // namespace

VynLiveLists vynXtreamLiveLists(const QJsonArray &categories, const QJsonArray &streams,
                                const VynXtreamCredentials &credentials)
{
    VynLiveLists out;
    VynJsonWriter cats;
    cats.beginArray();
    // Only objects are elements: a null or a number in a server's list is skipped, never made
    // into a nameless entry.
    for (const QJsonValue &v : categories) {
        if (!v.isObject())
            continue;
        const QJsonObject c = v.toObject();
        // A category without a name still groups its channels: it reads as the default group, the
        // same words an M3U entry without a group title gets.
        const QString name = vynJsonText(c.value(u"category_name"));
        cats.beginObject()
            .member(u"id", textOrNull(c.value(u"category_id")))
            .member(u"name", name.isNull() ? QStringLiteral("Sans catégorie") : name)
            .endObject();
        ++out.categoryCount;
    }
    cats.endArray();
    out.categories = cats.take();
    VynJsonWriter chans(streams.size() * 300);
    chans.beginArray();
    for (const QJsonValue &v : streams) {
        if (!v.isObject())
            continue;
        QJsonObject s = v.toObject();
        // A stream without an id has no address, one without a name no tile: neither can be watched.
        const QString streamId = vynJsonText(s.value(u"stream_id"));
        if (streamId.isEmpty() || vynJsonText(s.value(u"name")).trimmed().isEmpty())
            continue;
        s.insert(QStringLiteral("url"), vynXtreamLiveAddress(credentials, streamId));
        chans.value(QJsonValue(s));
        ++out.channelCount;
    }
    chans.endArray();
    out.channels = chans.take();
    return out;
}
