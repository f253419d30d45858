#pragma once
// The programme guide as plain values: programmes per guide channel, the XMLTV and short-EPG
// readers, the channel matching and the compact cache form. Pure: bytes and devices in, values out.

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct VynMergedChannel;

struct VynProgramme
{
    qint64 startMs = 0; // epoch milliseconds (UTC)
    qint64 stopMs = 0;  // epoch milliseconds; 0 when the source gave none
    QString title;
    bool operator==(const VynProgramme &) const = default;
};

// What a channel shows at one moment: the programme on now and the one after it.
struct VynNowNext
{
    std::optional<VynProgramme> now;
    std::optional<VynProgramme> next;
};

// Programmes by guide channel key (the source's channel id in lower case), each list sorted by start,
// with overlaps resolved (a programme ends where the next one starts) and missing ends filled in.
struct VynGuideTable
{
    QHash<QString, QList<VynProgramme>> programmes;
    // Normalised display name -> guide channel key (the first channel that bore the name).
    QHash<QString, QString> names;

    bool isEmpty() const { return programmes.isEmpty(); }
    VynNowNext at(const QString &key, qint64 atMs) const;
    // The earliest start or end after atMs over all channels, or 0 when there is none.
    qint64 nextBoundaryAfter(qint64 atMs) const;
    // Sorts each list, drops duplicates and gives each programme an end (the next start when missing
    // or past it; one hour for a last programme without end).
    void finish();
};

// Channel and window the reader keeps; an empty id and name set keeps every channel.
struct VynGuideWanted
{
    QSet<QString> ids;   // lower-case tvg-id / epg_channel_id values
    QSet<QString> names; // normalised display names
    qint64 fromMs = 0;   // programmes that end before this are dropped
    qint64 toMs = 0;     // programmes that start after this are dropped (0: no limit)
    bool keepsAll() const { return ids.isEmpty() && names.isEmpty(); }
};

// Wanted channels of a channel list, and a window of 2 h back and 36 h ahead of nowMs.
VynGuideWanted vynGuideWanted(const QList<VynMergedChannel> &channels, qint64 nowMs);

// A display name reduced for matching: the channel-name clean-up (country prefix and quality words
// gone), lower case, accents removed, letters and digits only.
QString vynGuideNormalName(const QString &name);

// "YYYYMMDDhhmmss +hhmm" (seconds and offset optional; no offset means UTC) as epoch ms.
std::optional<qint64> vynParseXmltvTime(QStringView text);

// Reads an XMLTV document from the device as a stream, gzip or plain (detected from its first
// bytes); a gzip body may not inflate beyond maxInflated bytes. Throws VynFormatError with a clear
// French text for a document that is not XMLTV, malformed XML or an oversized gzip.
VynGuideTable vynReadXmltv(QIODevice *device, const VynGuideWanted &wanted,
                           qint64 maxInflated = qint64(2) << 30);
VynGuideTable vynReadXmltvBytes(const QByteArray &bytes, const VynGuideWanted &wanted,
                                qint64 maxInflated = qint64(2) << 30);
// The same read through Qt's XML reader, whatever the document's encoding (the reader above uses it
// for UTF-16 and multi-byte legacy encodings, which its own byte scanner does not read); both read
// the same table from any document both accept.
VynGuideTable vynReadXmltvWithQtReader(QIODevice *device, const VynGuideWanted &wanted,
                                       qint64 maxInflated = qint64(2) << 30);
// True when the bytes start like a gzip stream or an XML document (after blanks and a BOM).
bool vynLooksLikeXmltv(const QByteArray &head);

// The programmes of a get_short_epg answer ({"epg_listings": [...]}, titles in base64, times in
// epoch seconds). Throws VynFormatError for an answer of another shape.
QList<VynProgramme> vynParseShortEpg(const QJsonValue &answer);

// The guide key of a merged channel: the first source whose tvg-id is in the table, else the first
// whose normalised name is; "" when none matches.
QString vynGuideKeyFor(const VynGuideTable &table, const VynMergedChannel &channel);

// The compact cache form: magic, version, source key, validity, then the table.
QByteArray vynEncodeGuideCache(const VynGuideTable &table, const QString &sourceKey, qint64 fetchedMs);
struct VynGuideCache
{
    QString sourceKey;
    qint64 fetchedMs = 0;
    VynGuideTable table;
};
// Nothing for bytes that are not a guide cache of this version.
std::optional<VynGuideCache> vynDecodeGuideCache(const QByteArray &bytes);

// A read-only device that inflates a gzip (or zlib) stream read from `source`, failing once more
// than `maxOut` bytes come out. The source must stay alive while this is read.
class VynGunzipDevice : public QIODevice
{
public:
    VynGunzipDevice(QIODevice *source, qint64 maxOut);
    ~VynGunzipDevice() override;
    bool isSequential() const override { return true; }
    bool atEnd() const override;
    bool tooLarge() const { return m_tooLarge; }
    bool corrupt() const { return m_corrupt; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Stream;
    QIODevice *m_source;
    std::unique_ptr<Stream> m_stream;
    QByteArray m_in;
    qint64 m_maxOut;
    qint64 m_out = 0;
    bool m_done = false;
    bool m_tooLarge = false;
    bool m_corrupt = false;
    bool m_memberEnded = false;
};
