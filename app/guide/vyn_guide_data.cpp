#include "vyn_guide_data.h"

#include "vyn_channels.h"
#include "vyn_error.h"

#include <QBuffer>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <string_view>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kHourMs = 3'600'000;
constexpr quint32 kCacheMagic = 0x56594e47; // "VYNG"
constexpr quint16 kCacheVersion = 1;

int digits(QStringView s, qsizetype at, qsizetype n, bool *ok)
{
    int v = 0;
    for (qsizetype i = at; i < at + n; ++i) {
        const QChar c = s[i];
        if (c < u'0' || c > u'9') {
            *ok = false;
            return 0;
        }
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}
} // namespace

// ---- times ------------------------------------------------------------------------------------

std::optional<qint64> vynParseXmltvTime(QStringView text)
{
    const QStringView s = text.trimmed();
    if (s.size() < 12)
        return std::nullopt;
    bool ok = true;
    const int year = digits(s, 0, 4, &ok), month = digits(s, 4, 2, &ok), day = digits(s, 6, 2, &ok);
    const int hour = digits(s, 8, 2, &ok), minute = digits(s, 10, 2, &ok);
    qsizetype at = 12;
    int second = 0;
    if (s.size() >= 14 && s[12].isDigit()) {
        second = digits(s, 12, 2, &ok);
        at = 14;
    }
    if (!ok)
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Offsets are written "+hhmm" (sometimes "+hh:mm"); none, or "Z"/"UTC"/"GMT", means UTC.
    int offsetSeconds = 0;
    const QStringView rest = s.sliced(at).trimmed();
    if (!rest.isEmpty() && (rest[0] == u'+' || rest[0] == u'-')) {
        QString zone = rest.sliced(1).toString().remove(u':');
        if (zone.size() != 4)
            return std::nullopt;
        const int hh = digits(zone, 0, 2, &ok), mm = digits(zone, 2, 2, &ok);
        if (!ok || hh > 14 || mm > 59)
            return std::nullopt;
        offsetSeconds = (hh * 3600 + mm * 60) * (rest[0] == u'-' ? -1 : 1);
    } else if (!rest.isEmpty() && rest != u"Z" && rest.compare(u"UTC", Qt::CaseInsensitive) != 0
               && rest.compare(u"GMT", Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    const QDateTime utc(date, time, Qt::UTC);
    return utc.toMSecsSinceEpoch() - qint64(offsetSeconds) * 1000;
}

// ---- names ------------------------------------------------------------------------------------

QString vynGuideNormalName(const QString &name)
{
    const QString cleaned = vynChannelName(name).normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(cleaned.size());
    for (const QChar c : cleaned) {
        if (c.isLetterOrNumber())
            out.append(c.toCaseFolded());
    }
    return out;
}

VynGuideWanted vynGuideWanted(const QList<VynMergedChannel> &channels, qint64 nowMs)
{
    VynGuideWanted w;
    for (const auto &channel : channels) {
        for (const auto &source : channel.sources) {
            if (!source.tvgId.trimmed().isEmpty())
                w.ids.insert(source.tvgId.trimmed().toLower());
            const QString n = vynGuideNormalName(source.name);
            if (!n.isEmpty())
                w.names.insert(n);
        }
    }
    w.fromMs = nowMs - 2 * kHourMs;
    w.toMs = nowMs + 36 * kHourMs;
    return w;
}

QString vynGuideKeyFor(const VynGuideTable &table, const VynMergedChannel &channel)
{
    for (const auto &source : channel.sources) {
        const QString id = source.tvgId.trimmed().toLower();
        if (!id.isEmpty() && table.programmes.contains(id))
            return id;
    }
    for (const auto &source : channel.sources) {
        const auto it = table.names.constFind(vynGuideNormalName(source.name));
        if (it != table.names.cend())
            return *it;
    }
    return {};
}

// ---- table ------------------------------------------------------------------------------------

void VynGuideTable::finish()
{
    for (auto &list : programmes) {
        std::stable_sort(list.begin(), list.end(),
                         [](const VynProgramme &a, const VynProgramme &b) { return a.startMs < b.startMs; });
        // Two programmes with one start: the first listed wins.
        list.erase(std::unique(list.begin(), list.end(),
                               [](const VynProgramme &a, const VynProgramme &b) { return a.startMs == b.startMs; }),
                   list.end());
        for (qsizetype i = 0; i < list.size(); ++i) {
            auto &p = list[i];
            const qint64 nextStart = i + 1 < list.size() ? list[i + 1].startMs : 0;
            if (nextStart && (p.stopMs <= p.startMs || p.stopMs > nextStart))
                p.stopMs = nextStart; // a missing end or an overlap ends at the next start
            else if (!nextStart && p.stopMs <= p.startMs)
                p.stopMs = p.startMs + kHourMs;
        }
        list.squeeze();
    }
}

VynNowNext VynGuideTable::at(const QString &key, qint64 atMs) const
{
    VynNowNext out;
    const auto it = programmes.constFind(key);
    if (it == programmes.cend())
        return out;
    const auto &list = *it;
    // The first programme that ends after atMs.
    auto p = std::upper_bound(list.cbegin(), list.cend(), atMs,
                              [](qint64 t, const VynProgramme &x) { return t < x.stopMs; });
    if (p == list.cend())
        return out;
    if (p->startMs <= atMs) {
        out.now = *p;
        ++p;
    }
    if (p != list.cend())
        out.next = *p;
    return out;
}

qint64 VynGuideTable::nextBoundaryAfter(qint64 atMs) const
{
    qint64 best = 0;
    for (const auto &list : programmes) {
        auto p = std::upper_bound(list.cbegin(), list.cend(), atMs,
                                  [](qint64 t, const VynProgramme &x) { return t < x.stopMs; });
        if (p == list.cend())
            continue;
        const qint64 t = p->startMs > atMs ? p->startMs : p->stopMs;
        if (!best || t < best)
            best = t;
    }
    return best;
}

// ---- gzip -------------------------------------------------------------------------------------

struct VynGunzipDevice::Stream
{
    z_stream z{};
};

VynGunzipDevice::VynGunzipDevice(QIODevice *source, qint64 maxOut)
    : m_source(source), m_stream(std::make_unique<Stream>()), m_maxOut(maxOut)
{
    inflateInit2(&m_stream->z, 15 + 32); // gzip or zlib header, detected
    open(QIODevice::ReadOnly);
}

VynGunzipDevice::~VynGunzipDevice()
{
    inflateEnd(&m_stream->z);
}

bool VynGunzipDevice::atEnd() const
{
    return m_done && QIODevice::bytesAvailable() == 0;
}

qint64 VynGunzipDevice::readData(char *data, qint64 maxSize)
{
    if (m_done || maxSize <= 0)
        return 0;
    auto &z = m_stream->z;
    z.next_out = reinterpret_cast<Bytef *>(data);
    z.avail_out = uInt(std::min<qint64>(maxSize, 1 << 20));
    while (z.avail_out > 0) {
        if (z.avail_in == 0) {
            m_in = m_source->read(1 << 16);
            if (m_in.isEmpty()) {
                m_done = true;
                m_corrupt = !m_memberEnded; // cut short inside a member
                break;
            }
            z.next_in = reinterpret_cast<Bytef *>(m_in.data());
            z.avail_in = uInt(m_in.size());
        }
        const int rc = inflate(&z, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) {
            // Concatenated gzip members go on; anything else ends the stream.
            m_memberEnded = true;
            if (z.avail_in == 0 && m_source->atEnd()) {
                m_done = true;
                break;
            }
            inflateReset(&z);
            continue;
        }
        if (rc == Z_OK)
            m_memberEnded = false;
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            m_done = true;
            m_corrupt = !m_memberEnded; // padding after a complete member is no fault
            break;
        }
    }
    const qint64 produced = qint64(reinterpret_cast<char *>(z.next_out) - data);
    m_out += produced;
    if (m_out > m_maxOut) {
        m_done = m_tooLarge = true;
        setErrorString(u"too large"_s);
        return -1;
    }
    return produced;
}

// ---- XMLTV ------------------------------------------------------------------------------------

bool vynLooksLikeXmltv(const QByteArray &head)
{
    if (head.size() >= 2 && quint8(head[0]) == 0x1f && quint8(head[1]) == 0x8b)
        return true;
    QByteArray h = head.left(512);
    if (h.startsWith("\xEF\xBB\xBF"))
        h.remove(0, 3);
    h = h.trimmed();
    return h.startsWith("<?xml") || h.startsWith("<tv") || h.startsWith("<!DOCTYPE tv");
}

namespace {
// A guide is markup with short texts between tags. The XML reader holds a whole run of text (or a
// whole tag) in memory before it reports it, so a run without a '<' is bounded before it reaches
// the reader: a hostile guide of gigabytes of blanks must not become gigabytes of UTF-16.
constexpr qint64 kMaxMarkupRun = qint64(4) << 20;
// Deeper markup than this inside a programme's title is not a guide's: the programme is skipped.
constexpr int kMaxTextDepth = 64;
// A title longer than this is cut; a guide shows one line of it.
constexpr qsizetype kMaxTextChars = 64 * 1024;

class MarkupRunLimit : public QIODevice
{
public:
    explicit MarkupRunLimit(QIODevice *source) : m_source(source) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_tooLong || m_source->atEnd(); }
    bool tooLong() const { return m_tooLong; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_tooLong)
            return -1;
        const qint64 n = m_source->read(data, maxSize);
        if (n <= 0)
            return n;
        const auto lastOpen = std::string_view(data, size_t(n)).rfind('<');
        m_run = lastOpen != std::string_view::npos ? n - qint64(lastOpen) - 1 : m_run + n;
        if (m_run > kMaxMarkupRun) {
            m_tooLong = true;
            setErrorString(u"too large"_s);
            return -1;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_source;
    qint64 m_run = 0;
    bool m_tooLong = false;
};

// The text of the current element and of the elements inside it, read without recursion: nothing
// when the markup inside goes deeper than kMaxTextDepth (the element is read to its end all the same),
// the first kMaxTextChars characters of a longer text.
std::optional<QString> boundedElementText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    bool tooDeep = false;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            tooDeep = tooDeep || ++depth > kMaxTextDepth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            if (!tooDeep && text.size() < kMaxTextChars)
                text.append(xml.text().left(kMaxTextChars - text.size()));
            break;
        default:
            break;
        }
    }
    if (tooDeep)
        return std::nullopt;
    return text;
}

VynGuideTable readXml(QIODevice *source, const VynGuideWanted &wanted, const VynGunzipDevice *gzip)
{
    VynGuideTable table;
    QSet<QString> kept; // guide channel keys whose programmes are taken
    MarkupRunLimit device(source);
    QXmlStreamReader xml(&device);
    bool sawRoot = false;
    const auto fail = [&](const QString &why) -> VynFormatError {
        if ((gzip && gzip->tooLarge()) || device.tooLong())
            return VynFormatError(u"Guide XMLTV trop volumineux"_s);
        return VynFormatError(u"Guide XMLTV illisible : "_s + why);
    };
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (!sawRoot) {
            if (xml.name() != u"tv")
                throw fail(u"ce n’est pas un document XMLTV"_s);
            sawRoot = true;
            continue;
        }
        if (xml.name() == u"channel") {
            const QString key = xml.attributes().value(QLatin1StringView("id")).toString().trimmed().toLower();
            QStringList names;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"display-name")
                    names.append(vynGuideNormalName(boundedElementText(xml).value_or(QString())));
                else
                    xml.skipCurrentElement();
            }
            if (key.isEmpty())
                continue;
            bool keep = wanted.keepsAll() || wanted.ids.contains(key);
            for (const auto &n : names)
                keep = keep || wanted.names.contains(n);
            if (!keep)
                continue;
            kept.insert(key);
            for (const auto &n : names) {
                if (!n.isEmpty() && !table.names.contains(n))
                    table.names.insert(n, key);
            }
        } else if (xml.name() == u"programme") {
            const auto attrs = xml.attributes();
            const QString key = attrs.value(QLatin1StringView("channel")).toString().trimmed().toLower();
            if (!(wanted.keepsAll() || kept.contains(key) || wanted.ids.contains(key))) {
                xml.skipCurrentElement();
                continue;
            }
            const auto start = vynParseXmltvTime(attrs.value(QLatin1StringView("start")));
            const auto stop = vynParseXmltvTime(attrs.value(QLatin1StringView("stop")));
            QString title;
            bool tooDeep = false;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"title" && title.isEmpty() && !tooDeep) {
                    const auto text = boundedElementText(xml);
                    tooDeep = !text;
                    title = text.value_or(QString()).trimmed();
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (!start || title.isEmpty() || tooDeep)
                continue; // a programme without a start or a title cannot be shown
            const qint64 endOrStart = stop.value_or(*start);
            if (endOrStart < wanted.fromMs || (wanted.toMs && *start > wanted.toMs))
                continue;
            table.programmes[key].append(VynProgramme{*start, stop.value_or(0), title});
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        throw fail(u"ligne "_s + QString::number(xml.lineNumber()) + u" : "_s + xml.errorString());
    }
    if (!sawRoot)
        throw fail(u"document vide"_s);
    if (gzip && (gzip->tooLarge() || gzip->corrupt()))
        throw fail(u"archive gzip incomplète"_s);
    table.finish();
    return table;
}
} // namespace

VynGuideTable vynReadXmltv(QIODevice *device, const VynGuideWanted &wanted, qint64 maxInflated)
{
    const QByteArray head = device->peek(2);
    if (head.size() == 2 && quint8(head[0]) == 0x1f && quint8(head[1]) == 0x8b) {
        VynGunzipDevice gz(device, maxInflated);
        return readXml(&gz, wanted, &gz);
    }
    return readXml(device, wanted, nullptr);
}

VynGuideTable vynReadXmltvBytes(const QByteArray &bytes, const VynGuideWanted &wanted, qint64 maxInflated)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return vynReadXmltv(&buffer, wanted, maxInflated);
}

// ---- short EPG --------------------------------------------------------------------------------

QList<VynProgramme> vynParseShortEpg(const QJsonValue &answer)
{
    const QJsonValue listings = answer.toObject().value(u"epg_listings");
    if (!answer.isObject() || !(listings.isArray() || listings.isUndefined() || listings.isNull()))
        throw VynFormatError(u"Guide Xtream invalide"_s);
    QList<VynProgramme> out;
    // Epoch seconds as sent, a number or a text of digits; anything outside 1970..9999 (a server's
    // garbage, 1e300) reads as no time, so the milliseconds below cannot overflow.
    const auto seconds = [](const QJsonValue &v) -> qint64 {
        constexpr qint64 kLastSecond = 253'402'300'799; // 9999-12-31 23:59:59 UTC
        qint64 n = 0;
        if (v.isDouble()) {
            const double d = v.toDouble();
            if (!(d > 0 && d <= double(kLastSecond)))
                return 0;
            n = qint64(d);
        } else {
            bool ok = false;
            n = v.toString().trimmed().toLongLong(&ok);
            if (!ok)
                return 0;
        }
        return n > 0 && n <= kLastSecond ? n : 0;
    };
    for (const auto &item : listings.toArray()) {
        const QJsonObject o = item.toObject();
        const qint64 start = seconds(o.value(u"start_timestamp"));
        const qint64 stop = seconds(o.value(u"stop_timestamp"));
        const QByteArray raw = o.value(u"title").toString().toUtf8();
        const auto decoded = QByteArray::fromBase64Encoding(raw, QByteArray::AbortOnBase64DecodingErrors);
        // Most servers send base64; a plain title that is not base64 of UTF-8 text is shown as sent.
        QString title;
        if (decoded) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            title = utf8.decode(*decoded);
            if (utf8.hasError() || title.contains(QChar(0)))
                title.clear();
        }
        title = (title.isEmpty() ? QString::fromUtf8(raw) : title).trimmed();
        if (start <= 0 || title.isEmpty())
            continue;
        out.append(VynProgramme{start * 1000, stop > start ? stop * 1000 : 0, title});
    }
    VynGuideTable t;
    t.programmes.insert(QString(), out);
    t.finish();
    return t.programmes.value(QString());
}

// ---- cache ------------------------------------------------------------------------------------

QByteArray vynEncodeGuideCache(const VynGuideTable &table, const QString &sourceKey, qint64 fetchedMs)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kCacheMagic << kCacheVersion << sourceKey << fetchedMs;
    out << quint32(table.names.size());
    for (auto it = table.names.cbegin(); it != table.names.cend(); ++it)
        out << it.key() << it.value();
    out << quint32(table.programmes.size());
    for (auto it = table.programmes.cbegin(); it != table.programmes.cend(); ++it) {
        out << it.key() << quint32(it->size());
        for (const auto &p : *it)
            out << p.startMs << p.stopMs << p.title;
    }
    return bytes;
}

std::optional<VynGuideCache> vynDecodeGuideCache(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    VynGuideCache cache;
    in >> magic >> version;
    if (magic != kCacheMagic || version != kCacheVersion)
        return std::nullopt;
    in >> cache.sourceKey >> cache.fetchedMs;
    quint32 n = 0;
    in >> n;
    for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        QString k, v;
        in >> k >> v;
        cache.table.names.insert(k, v);
    }
    in >> n;
    cache.table.programmes.reserve(qsizetype(std::min<quint32>(n, 1u << 20)));
    for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        QString key;
        quint32 count = 0;
        in >> key >> count;
        QList<VynProgramme> list;
        list.reserve(qsizetype(std::min<quint32>(count, 1u << 16)));
        for (quint32 j = 0; j < count && in.status() == QDataStream::Ok; ++j) {
            VynProgramme p;
            in >> p.startMs >> p.stopMs >> p.title;
            list.append(std::move(p));
        }
        cache.table.programmes.insert(key, std::move(list));
    }
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return cache;
}
