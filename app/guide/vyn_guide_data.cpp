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
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kHourMs = 3'600'000;
constexpr quint32 kCacheMagic = 0x56594e47; // "VYNG"
constexpr quint16 kCacheVersion = 1;

// The caller must make sure that at + n lies within the text. A failure clears ok and success
// leaves it alone, so one flag can cover several calls and be checked once.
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
    // Twelve digits, down to the minutes, are the least accepted; a bare date is refused.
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
        // "+0530" gives 5 * 3600 + 30 * 60 = 19800 seconds and "-0330" gives -12600.
        offsetSeconds = (hh * 3600 + mm * 60) * (rest[0] == u'-' ? -1 : 1);
    } else if (!rest.isEmpty() && rest != u"Z" && rest.compare(u"UTC", Qt::CaseInsensitive) != 0
               && rest.compare(u"GMT", Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    const QDateTime utc(date, time, Qt::UTC);
    // The offset is subtracted: 20:30 at +0100 is 19:30 UTC.
    return utc.toMSecsSinceEpoch() - qint64(offsetSeconds) * 1000;
}

// ---- names ------------------------------------------------------------------------------------

QString vynGuideNormalName(const QString &name)
{
    // The KD form splits an accented letter into the letter and a separate accent, and the loop
    // drops the accent along with spaces and punctuation. If vynChannelName returns "Été 2", the
    // result is "ete2". Guide names and channel names must both go through here, or they would not
    // compare equal.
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
            // Trimmed and lower-cased exactly as readXml and vynGuideKeyFor do it, since ids are
            // compared as plain strings.
            if (!source.tvgId.trimmed().isEmpty())
                w.ids.insert(source.tvgId.trimmed().toLower());
            const QString n = vynGuideNormalName(source.name);
            if (!n.isEmpty())
                w.names.insert(n);
        }
    }
    // The window reaches 36 hours ahead while a fetched guide is valid for 24, so a guide about to
    // be renewed still covers about 12 hours.
    w.fromMs = nowMs - 2 * kHourMs;
    w.toMs = nowMs + 36 * kHourMs;
    return w;
}

QString vynGuideKeyFor(const VynGuideTable &table, const VynMergedChannel &channel)
{
    // Ids of all sources are tried before any name, so an exact id on the second source beats a
    // name match on the first. An id counts only if the table has an entry for it; otherwise the
    // names get their chance.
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
        // The sort is stable so that programmes with the same start keep their listed order, which
        // is what lets the first one survive the step below.
        std::stable_sort(list.begin(), list.end(),
                         [](const VynProgramme &a, const VynProgramme &b) { return a.startMs < b.startMs; });
        // Two programmes with one start: the first listed wins.
        list.erase(std::unique(list.begin(), list.end(),
                               [](const VynProgramme &a, const VynProgramme &b) { return a.startMs == b.startMs; }),
                   list.end());
        // With starts at 20:00 and 21:00, an end of 21:10 or a missing end on the first becomes
        // 21:00, while an end of 20:45 stays and leaves a gap. A last programme without an end
        // gets one hour. Afterwards the ends rise along with the starts, as the searches by stopMs
        // require.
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
    // An end is exclusive: at 21:00 sharp, a programme from 20:00 to 21:00 is over and the one
    // starting at 21:00 is current. In a gap the programme found has not begun, so now stays empty
    // and it becomes next.
    if (p->startMs <= atMs) {
        out.now = *p;
        ++p;
    }
    if (p != list.cend())
        out.next = *p;
    return out;
}

// Returns the earliest start or end after atMs over all channels, or 0 when nothing lies ahead.
// One search per channel is enough, because the first programme still to end holds that channel's
// nearest boundary.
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
    // Zeroed, because zlib reads the allocator and input fields when the stream is initialised.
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
    // QIODevice may still hold inflated bytes in its own buffer after the last read, so m_done
    // alone is not the end for the reader.
    return m_done && QIODevice::bytesAvailable() == 0;
}

// Inflates into the caller's buffer, at most 1 MiB per call, and refills the input in pieces of 64
// KiB. Unused input stays in m_in for the next call, so that array must not change while zlib
// still points into it. Bytes produced before an end or an error are still returned; the flags
// tell readXml afterwards how the stream ended.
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
            // Resets the decoder for the next member but keeps the remaining input, which already
            // holds that member's first bytes.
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
    // The limit is on the total over all calls, so a small archive cannot inflate without end. A
    // total equal to the limit still passes.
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
    // The gzip signature is enough here; what the archive contains is checked later, when readXml
    // meets the root element.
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

// Qt's XML reader, for guides in an encoding the scanner below does not read (UTF-16, UTF-32,
// multi-byte legacy encodings).
VynGuideTable readWithQtReader(QIODevice *source, const VynGuideWanted &wanted, const VynGunzipDevice *gzip)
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

// The encoding an XMLTV document declares in its first bytes: "" for UTF-8 (declared or not), the
// declared name otherwise, "?" for a document in UTF-16 or UTF-32 (a BOM or zero bytes).
QByteArray declaredEncoding(const QByteArray &head)
{
    if (head.startsWith("\xFE\xFF") || head.startsWith("\xFF\xFE") || head.left(4).contains('\0'))
        return "?";
    QByteArrayView h(head);
    if (h.startsWith("\xEF\xBB\xBF"))
        h = h.sliced(3);
    if (!h.startsWith("<?xml"))
        return {};
    const qsizetype end = h.indexOf("?>");
    const QByteArrayView decl = h.first(end < 0 ? h.size() : end);
    const qsizetype at = decl.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype i = at + 8;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '=' || decl[i] == '\t'))
        ++i;
    if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\''))
        return {};
    const qsizetype close = decl.indexOf(decl[i], i + 1);
    const QByteArray name =
        decl.sliced(i + 1, (close < 0 ? decl.size() : close) - i - 1).toByteArray().trimmed().toLower();
    return name == "utf-8" || name == "utf8" ? QByteArray() : name;
}

// True for the encodings the scanner reads: every byte below 0x80 is the ASCII character, one byte
// one character, so markup can be found in bytes and only the texts kept are decoded.
bool singleByteAscii(const QByteArray &name)
{
    return name == "us-ascii" || name == "ascii" || name.startsWith("iso-8859-") || name.startsWith("windows-125")
           || name == "latin1" || name == "latin-1" || name == "cp1252";
}

// A streaming XMLTV reader over bytes: markup is found with memchr, only the attributes and texts the
// guide keeps are decoded, and every run (a text, a tag) is bounded before it is buffered. Entities
// beyond XML's five and character references are refused, as is any document type's entity.
class XmltvScanner
{
public:
    XmltvScanner(QIODevice *device, const VynGuideWanted &wanted, const VynGunzipDevice *gzip,
                 const QByteArray &encoding)
        : m_device(device), m_wanted(wanted), m_gzip(gzip)
    {
        if (!encoding.isEmpty())
            m_decoder.emplace(encoding.constData());
    }

    VynGuideTable read()
    {
        for (;;) {
            const Token t = next();
            if (t.kind == Kind::Eof)
                throw fail(u"document vide"_s);
            if (t.kind == Kind::Text) {
                if (!blank(t.text))
                    malformed("texte hors du document");
                continue;
            }
            if (t.kind == Kind::End)
                malformed("balise fermante inattendue");
            if (t.name != "tv")
                throw fail(u"ce n’est pas un document XMLTV"_s);
            if (!t.selfClosing)
                readGuide();
            break;
        }
        if (m_gzip && (m_gzip->tooLarge() || m_gzip->corrupt()))
            throw fail(u"archive gzip incomplète"_s);
        m_table.finish();
        return std::move(m_table);
    }

private:
    enum class Kind { Start, End, Text, Eof };
    struct Token
    {
        Kind kind = Kind::Eof;
        std::string_view name;  // Start, End
        std::string_view attrs; // Start: what follows the name
        std::string_view text;  // Text
        bool selfClosing = false;
        bool raw = false; // a CDATA section: no references inside
    };

    static constexpr qsizetype kChunk = 1 << 20;

    static bool blank(std::string_view text)
    {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
    }

    VynFormatError fail(const QString &why) const
    {
        if ((m_gzip && m_gzip->tooLarge()) || m_tooLarge)
            return VynFormatError(u"Guide XMLTV trop volumineux"_s);
        return VynFormatError(u"Guide XMLTV illisible : "_s + why);
    }

    [[noreturn]] void malformed(const char *why) const
    {
        const qint64 line = m_lines + std::count(m_buf.cbegin(), m_buf.cbegin() + m_pos, '\n');
        throw fail(u"ligne "_s + QString::number(line) + u" : "_s + QString::fromUtf8(why));
    }

    // Appends the next bytes of the device after what is left of the buffer; false at its end.
    bool more()
    {
        if (m_pos > 0) {
            m_lines += std::count(m_buf.cbegin(), m_buf.cbegin() + m_pos, '\n');
            m_buf.remove(0, m_pos);
            m_pos = 0;
        }
        if (m_buf.size() > kMaxMarkupRun) {
            m_tooLarge = true;
            throw fail(QString());
        }
        const qsizetype old = m_buf.size();
        m_buf.resize(old + kChunk);
        qint64 got = m_device->read(m_buf.data() + old, kChunk);
        for (int wait = 0; got == 0 && !m_device->atEnd() && wait < 10 && m_device->waitForReadyRead(3000); ++wait)
            got = m_device->read(m_buf.data() + old, kChunk);
        m_buf.resize(old + std::max<qint64>(got, 0));
        m_atEnd = got <= 0;
        return got > 0;
    }

    Token next()
    {
        for (;;) {
            const char *b = m_buf.constData();
            const qsizetype n = m_buf.size();
            if (m_pos >= n) {
                if (!more())
                    return {};
                continue;
            }
            if (b[m_pos] != '<') {
                const auto *lt = static_cast<const char *>(std::memchr(b + m_pos, '<', size_t(n - m_pos)));
                if (!lt) {
                    if (more())
                        continue;
                    Token t{
                        Kind::Text, {}, {}, std::string_view(m_buf.constData() + m_pos, size_t(m_buf.size() - m_pos))};
                    m_pos = m_buf.size();
                    return t;
                }
                Token t{Kind::Text, {}, {}, std::string_view(b + m_pos, size_t(lt - b - m_pos))};
                m_pos = lt - b;
                return t;
            }
            // The longest opening looked at below is "<![CDATA[": nine bytes, unless the document ends.
            if (n - m_pos < 9 && !m_atEnd) {
                more(); // moves the buffer: read it again
                continue;
            }
            const std::string_view rest(b + m_pos, size_t(n - m_pos));
            const auto skipTo = [&](std::string_view marker, size_t from) -> bool {
                const size_t at = rest.find(marker, from);
                if (at == std::string_view::npos)
                    return false;
                m_pos += qsizetype(at + marker.size());
                return true;
            };
            bool complete = true;
            if (rest.starts_with("<!--")) {
                complete = skipTo("-->", 4);
                if (complete)
                    continue;
            } else if (rest.starts_with("<![CDATA[")) {
                const size_t at = rest.find("]]>", 9);
                if (at != std::string_view::npos) {
                    Token t{Kind::Text, {}, {}, rest.substr(9, at - 9)};
                    t.raw = true;
                    m_pos += qsizetype(at + 3);
                    return t;
                }
                complete = false;
            } else if (rest.starts_with("<?")) {
                complete = skipTo("?>", 2);
                if (complete)
                    continue;
            } else if (rest.starts_with("<!")) {
                // A document type, with its internal subset in brackets; what it declares is not used.
                const size_t open = rest.find('[');
                const size_t close = rest.find('>');
                if (close != std::string_view::npos && (open == std::string_view::npos || close < open)) {
                    m_pos += qsizetype(close + 1);
                    continue;
                }
                size_t end = open == std::string_view::npos ? open : rest.find("]", open);
                while (end != std::string_view::npos) {
                    size_t i = end + 1;
                    while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\n' || rest[i] == '\r' || rest[i] == '\t'))
                        ++i;
                    if (i < rest.size() && rest[i] == '>') {
                        m_pos += qsizetype(i + 1);
                        break;
                    }
                    end = rest.find(']', end + 1);
                }
                if (end != std::string_view::npos)
                    continue;
                complete = false;
            }
            if (complete) {
                // An element's tag: up to the first '>' outside quotes.
                size_t i = 1;
                char quote = 0;
                for (; i < rest.size(); ++i) {
                    const char c = rest[i];
                    if (quote) {
                        if (c == quote)
                            quote = 0;
                    } else if (c == '"' || c == '\'') {
                        quote = c;
                    } else if (c == '>') {
                        break;
                    } else if (c == '<') {
                        malformed("balise mal formée");
                    }
                }
                if (i < rest.size()) {
                    std::string_view tag = rest.substr(1, i - 1);
                    m_pos += qsizetype(i + 1);
                    Token t;
                    if (tag.starts_with('/')) {
                        t.kind = Kind::End;
                        tag.remove_prefix(1);
                        while (!tag.empty() && blank(tag.substr(tag.size() - 1)))
                            tag.remove_suffix(1);
                        t.name = tag;
                    } else {
                        t.kind = Kind::Start;
                        if (tag.ends_with('/')) {
                            t.selfClosing = true;
                            tag.remove_suffix(1);
                        }
                        size_t e = 0;
                        while (e < tag.size() && !blank(tag.substr(e, 1)))
                            ++e;
                        t.name = tag.substr(0, e);
                        t.attrs = tag.substr(e);
                    }
                    const unsigned char first = t.name.empty() ? 0 : static_cast<unsigned char>(t.name[0]);
                    if (!(std::isalpha(first) || first == '_' || first == ':' || first >= 0x80))
                        malformed("nom de balise invalide");
                    return t;
                }
            }
            // The markup at m_pos goes on after the bytes read so far.
            const qsizetype before = m_buf.size() - m_pos;
            if (!more()) {
                if (before > 0)
                    malformed("fin du document au milieu d’une balise");
                return {};
            }
        }
    }

    // The raw value of an attribute of a start tag, or nothing.
    std::optional<std::string_view> attribute(std::string_view attrs, std::string_view wanted) const
    {
        size_t i = 0;
        const auto space = [&] {
            while (i < attrs.size() && blank(attrs.substr(i, 1)))
                ++i;
        };
        for (;;) {
            space();
            if (i >= attrs.size())
                return std::nullopt;
            const size_t nameStart = i;
            while (i < attrs.size() && attrs[i] != '=' && !blank(attrs.substr(i, 1)))
                ++i;
            const std::string_view name = attrs.substr(nameStart, i - nameStart);
            space();
            if (i >= attrs.size() || attrs[i] != '=')
                malformed("attribut mal formé");
            ++i;
            space();
            if (i >= attrs.size() || (attrs[i] != '"' && attrs[i] != '\''))
                malformed("attribut mal formé");
            const size_t close = attrs.find(attrs[i], i + 1);
            if (close == std::string_view::npos)
                malformed("attribut mal formé");
            if (name == wanted)
                return attrs.substr(i + 1, close - i - 1);
            i = close + 1;
        }
    }

    // Bytes as text, with XML's line ends: "\r\n" and a lone "\r" read as "\n".
    QString decodeBytes(std::string_view bytes) const
    {
        QString text = m_decoder ? m_decoder->decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())))
                                 : QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        if (bytes.find('\r') != std::string_view::npos)
            text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
        return text;
    }

    // Text with its references replaced; an unknown entity is refused.
    QString decode(std::string_view bytes, bool raw = false) const
    {
        if (raw || bytes.find('&') == std::string_view::npos)
            return decodeBytes(bytes);
        QString out;
        size_t from = 0;
        for (;;) {
            const size_t amp = bytes.find('&', from);
            out += decodeBytes(bytes.substr(from, amp == std::string_view::npos ? std::string_view::npos : amp - from));
            if (amp == std::string_view::npos)
                return out;
            const size_t semi = bytes.find(';', amp);
            if (semi == std::string_view::npos || semi - amp > 12)
                malformed("« & » sans entité");
            const std::string_view name = bytes.substr(amp + 1, semi - amp - 1);
            if (name == "lt")
                out += u'<';
            else if (name == "gt")
                out += u'>';
            else if (name == "amp")
                out += u'&';
            else if (name == "quot")
                out += u'"';
            else if (name == "apos")
                out += u'\'';
            else if (name.starts_with('#')) {
                const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
                bool ok = false;
                const uint code = QByteArrayView(name.data() + (hex ? 2 : 1), qsizetype(name.size() - (hex ? 2 : 1)))
                                      .toUInt(&ok, hex ? 16 : 10);
                if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                    malformed("référence de caractère invalide");
                out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
            } else {
                malformed("entité inconnue");
            }
            from = semi + 1;
        }
    }

    // Reads to the end of the element whose start tag was just read, checking that tags pair up.
    // With `text`, the texts inside are gathered (the first kMaxTextChars characters), and nothing
    // is kept when the markup inside goes deeper than kMaxTextDepth.
    void readElement(const Token &start, QString *text = nullptr, bool *tooDeep = nullptr)
    {
        if (start.selfClosing)
            return;
        std::vector<std::string> open{std::string(start.name)};
        while (!open.empty()) {
            const Token t = next();
            switch (t.kind) {
            case Kind::Eof:
                malformed("fin du document inattendue");
            case Kind::Start:
                if (!t.selfClosing)
                    open.emplace_back(t.name);
                if (tooDeep && qsizetype(open.size()) > kMaxTextDepth)
                    *tooDeep = true;
                break;
            case Kind::End:
                if (t.name != open.back())
                    malformed("balises mal imbriquées");
                open.pop_back();
                break;
            case Kind::Text:
                if (text && !(tooDeep && *tooDeep) && text->size() < kMaxTextChars) {
                    *text += decode(t.text, t.raw);
                    text->truncate(kMaxTextChars);
                }
                break;
            }
        }
    }

    // An attribute's value as XML reads it: each line break or tab a space.
    QString attributeText(const Token &t, std::string_view name) const
    {
        const auto raw = attribute(t.attrs, name);
        if (!raw)
            return {};
        QString value = decode(*raw);
        value.replace(u"\r\n"_s, u" "_s);
        for (QChar &c : value) {
            if (c == u'\n' || c == u'\r' || c == u'\t')
                c = u' ';
        }
        return value;
    }

    void readGuide()
    {
        for (;;) {
            const Token t = next();
            switch (t.kind) {
            case Kind::Eof:
                malformed("fin du document inattendue");
            case Kind::Text:
                break;
            case Kind::End:
                if (t.name != "tv")
                    malformed("balises mal imbriquées");
                return;
            case Kind::Start:
                if (t.name == "channel")
                    readChannel(t);
                else if (t.name == "programme")
                    readProgramme(t);
                else
                    readElement(t);
                break;
            }
        }
    }

    // Calls `child` with each start tag directly inside the element whose start tag was just read
    // (`name`: its name, as the token's own view does not outlive the next token); `child` reads the
    // child element to its end.
    template<typename Child>
    void forEachChild(const Token &start, std::string_view name, Child &&child)
    {
        if (start.selfClosing)
            return;
        for (;;) {
            const Token t = next();
            if (t.kind == Kind::Eof)
                malformed("fin du document inattendue");
            if (t.kind == Kind::End) {
                if (t.name != name)
                    malformed("balises mal imbriquées");
                return;
            }
            if (t.kind == Kind::Start)
                child(t);
        }
    }

    void readChannel(const Token &start)
    {
        const QString key = attributeText(start, "id").trimmed().toLower();
        QStringList names;
        forEachChild(start, "channel", [&](const Token &t) {
            if (t.name == "display-name") {
                QString text;
                bool tooDeep = false;
                readElement(t, &text, &tooDeep);
                if (!tooDeep)
                    names.append(vynGuideNormalName(text));
            } else {
                readElement(t);
            }
        });
        if (key.isEmpty())
            return;
        bool keep = m_wanted.keepsAll() || m_wanted.ids.contains(key);
        for (const auto &n : names)
            keep = keep || m_wanted.names.contains(n);
        if (!keep)
            return;
        m_kept.insert(key);
        for (const auto &n : names) {
            if (!n.isEmpty() && !m_table.names.contains(n))
                m_table.names.insert(n, key);
        }
    }

    void readProgramme(const Token &start)
    {
        // Guides list a channel's programmes together: the last channel's key and choice are kept.
        const auto rawChannel = attribute(start.attrs, "channel").value_or(std::string_view());
        if (!m_lastChannel || rawChannel != *m_lastChannel) {
            m_lastChannel = std::string(rawChannel);
            m_lastKey = attributeText(start, "channel").trimmed().toLower();
            m_lastKept = m_wanted.keepsAll() || m_kept.contains(m_lastKey) || m_wanted.ids.contains(m_lastKey);
        }
        if (!m_lastKept)
            return readElement(start);
        const auto time = [&](std::string_view name) -> std::optional<qint64> {
            const QString text = attributeText(start, name);
            return text.isNull() ? std::nullopt : vynParseXmltvTime(text);
        };
        const auto startMs = time("start");
        const auto stopMs = time("stop");
        const qint64 endOrStart = stopMs.value_or(startMs.value_or(0));
        if (!startMs || endOrStart < m_wanted.fromMs || (m_wanted.toMs && *startMs > m_wanted.toMs))
            return readElement(start); // no start, or outside the window: nothing to show
        QString title;
        bool tooDeep = false;
        bool sawTitle = false;
        forEachChild(start, "programme", [&](const Token &t) {
            if (t.name == "title" && !sawTitle) {
                readElement(t, &title, &tooDeep);
                title = title.trimmed();
                sawTitle = !title.isEmpty() || tooDeep;
            } else {
                readElement(t);
            }
        });
        if (title.isEmpty() || tooDeep)
            return; // a programme without a title cannot be shown
        m_table.programmes[m_lastKey].append(VynProgramme{*startMs, stopMs.value_or(0), title});
    }

    QIODevice *m_device;
    const VynGuideWanted &m_wanted;
    const VynGunzipDevice *m_gzip;
    mutable std::optional<QStringDecoder> m_decoder;
    QByteArray m_buf;
    qsizetype m_pos = 0;
    qint64 m_lines = 1; // lines before the buffer, counting from one
    bool m_tooLarge = false;
    bool m_atEnd = false; // the device gave all it had
    VynGuideTable m_table;
    QSet<QString> m_kept; // guide channel keys whose programmes are taken
    std::optional<std::string> m_lastChannel;
    QString m_lastKey;
    bool m_lastKept = false;
};

VynGuideTable readXml(QIODevice *device, const VynGuideWanted &wanted, const VynGunzipDevice *gzip)
{
    const QByteArray encoding = declaredEncoding(device->peek(512));
    if (encoding.isEmpty() || singleByteAscii(encoding)) {
        XmltvScanner scanner(device, wanted, gzip, encoding);
        return scanner.read();
    }
    return readWithQtReader(device, wanted, gzip);
}
} // namespace

namespace {
// A reader over the device as it is, or over its inflated bytes when it starts like gzip.
using XmlReader = VynGuideTable (*)(QIODevice *, const VynGuideWanted &, const VynGunzipDevice *);
VynGuideTable readPlainOrGzip(QIODevice *device, const VynGuideWanted &wanted, qint64 maxInflated, XmlReader read)
{
    const QByteArray head = device->peek(2);
    if (head.size() == 2 && quint8(head[0]) == 0x1f && quint8(head[1]) == 0x8b) {
        VynGunzipDevice gz(device, maxInflated);
        return read(&gz, wanted, &gz);
    }
    return read(device, wanted, nullptr);
}
} // namespace

VynGuideTable vynReadXmltv(QIODevice *device, const VynGuideWanted &wanted, qint64 maxInflated)
{
    return readPlainOrGzip(device, wanted, maxInflated, readXml);
}

VynGuideTable vynReadXmltvWithQtReader(QIODevice *device, const VynGuideWanted &wanted, qint64 maxInflated)
{
    return readPlainOrGzip(device, wanted, maxInflated, readWithQtReader);
}

VynGuideTable vynReadXmltvBytes(const QByteArray &bytes, const VynGuideWanted &wanted, qint64 maxInflated)
{
    // QBuffer takes a pointer to a byte array that is not const; the copy shares its data with the
    // original.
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
    // The field order is the file format and vynDecodeGuideCache reads it back in the same order.
    // A change of layout needs a new kCacheVersion, or old files would be misread.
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
    // Any other version is refused, not converted; the caller then fetches the guide again.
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
    // The count comes from the file, so a damaged one must not reserve memory freely. The cap
    // limits only the reservation, and a larger table still grows as it is read.
    cache.table.programmes.reserve(qsizetype(std::min<quint32>(n, 1u << 20)));
    for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        QString key;
        quint32 count = 0;
        in >> key >> count;
        QList<VynProgramme> list;
        // Capped for the same reason, here at 65536 programmes per channel.
        list.reserve(qsizetype(std::min<quint32>(count, 1u << 16)));
        for (quint32 j = 0; j < count && in.status() == QDataStream::Ok; ++j) {
            VynProgramme p;
            in >> p.startMs >> p.stopMs >> p.title;
            list.append(std::move(p));
        }
        cache.table.programmes.insert(key, std::move(list));
    }
    // Reading past the end sets the status and stops the loops. A truncated file is refused as a
    // whole, so no half-filled table gets out.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return cache;
}
