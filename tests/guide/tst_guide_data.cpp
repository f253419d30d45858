// The guide's pure readers: XMLTV times and documents (gzip included), the short EPG, the M3U header's
// guide addresses, channel matching and the cache form.

#include "vyn_channels.h"
#include "vyn_error.h"
#include "vyn_guide_data.h"
#include "vyn_guide_sources.h"

#include <QBuffer>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>
#include <zlib.h>

using namespace Qt::StringLiterals;

// Checks the guide readers by building small documents in memory and comparing what comes back
// with instants worked out by hand. Small helpers make the XMLTV text, its gzip form and the
// merged channels. The data functions turn these into named rows, and the matching test functions
// run once for each row and fetch its columns by name. No state passes from one test to the next,
// so rows can be added or moved freely. Declaring the metatype lets a merged channel be a column
// of such a table.
Q_DECLARE_METATYPE(VynMergedChannel)

namespace {
// The strings passed in end in Z, so the result does not depend on the time zone of the machine.
// Without the Z, Qt would read the text as local time.
qint64 utc(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toMSecsSinceEpoch();
}

// Cuts the data into pieces and compresses each one as a complete gzip stream, then joins them. A
// gzip file may hold several such members, so a reader that stops at the end of the first one
// loses the rest.
QByteArray gzip(const QByteArray &data, int members = 1)
{
    QByteArray out;
    // The extra 1 makes the pieces cover all the data when the division has a remainder: 399 bytes
    // in 2 members gives a part of 200, so pieces of 200 and 199. A piece past the end is simply
    // empty.
    const qsizetype part = data.size() / members + 1;
    for (int m = 0; m < members; ++m) {
        const QByteArray piece = data.mid(m * part, part);
        // The zeroed struct leaves the allocator pointers null, which zlib requires to be set
        // before the init call and takes as a request for its own allocator.
        z_stream z{};
        // 15 is the largest window; adding 16 asks zlib for a gzip header and trailer instead of
        // its own zlib wrapper.
        deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        // The bound is taken after the init because it depends on the stream's settings. With that
        // much room, the single deflate call below can finish the whole piece.
        QByteArray buf(int(deflateBound(&z, uLong(piece.size())) + 64), '\0');
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.constData()));
        z.avail_in = uInt(piece.size());
        z.next_out = reinterpret_cast<Bytef *>(buf.data());
        z.avail_out = uInt(buf.size());
        deflate(&z, Z_FINISH);
        // The buffer was sized for the worst case. Zero bytes left after the trailer would stand
        // between two members and break the joined stream.
        buf.truncate(int(z.total_out));
        deflateEnd(&z);
        out += buf;
    }
    return out;
}

// The channel id has a capital on purpose: the tests look it up as une.fr, which checks that the
// table's keys are in lower case.
QByteArray xmltv(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
           "<channel id=\"Une.fr\"><display-name>La Une HD</display-name></channel>\n"
           + body + "</tv>\n";
}

// A null stop leaves the attribute out, for the rows about missing ends. Values go in without XML
// escaping, so a title must not hold an ampersand or a less-than sign.
QByteArray programme(const char *start, const char *stop, const char *title, const char *channel = "Une.fr")
{
    QByteArray p = "<programme start=\"" + QByteArray(start) + "\"";
    if (stop)
        p += " stop=\"" + QByteArray(stop) + "\"";
    return p + " channel=\"" + channel + "\"><title>" + title + "</title><desc>x</desc></programme>\n";
}

// The list must not be empty, since the channel takes the name of its first source. The order of
// the sources is kept, and the matching rows rely on it.
VynMergedChannel channel(QList<QPair<QString, QString>> sources) // (tvg-id, name)
{
    VynMergedChannel c;
    c.id = u"tv:test"_s;
    for (const auto &[id, name] : sources) {
        VynChannelSource s;
        s.tvgId = id;
        s.name = name;
        c.sources << s;
    }
    c.name = c.sources.first().name;
    return c;
}
} // namespace

class TstGuideData : public QObject
{
    Q_OBJECT

private slots:
    void xmltvTime_data();
    void xmltvTime();
    void nowNext_data();
    void nowNext();
    void badDocuments_data();
    void badDocuments();
    void keepsOnlyWanted();
    void hostileDocuments_data();
    void hostileDocuments();
    void endlessTextStopsEarly();
    void shortEpg_data();
    void shortEpg();
    void headerAddresses_data();
    void headerAddresses();
    void matching_data();
    void matching();
    void cacheRoundTrip();
};

void TstGuideData::xmltvTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected"); // -1: rejected
    // The offset is subtracted to reach UTC: 20:00 at +0100 is 19:00Z. In the next row, 20:00 at
    // -0530 becomes 01:30Z on the following day.
    QTest::newRow("positive offset") << u"20261215200000 +0100"_s << utc("2026-12-15T19:00:00Z");
    QTest::newRow("negative offset") << u"20261215200000 -0530"_s << utc("2026-12-16T01:30:00Z");
    QTest::newRow("no offset is UTC") << u"20261215200000"_s << utc("2026-12-15T20:00:00Z");
    QTest::newRow("no seconds") << u"202612152000 +0000"_s << utc("2026-12-15T20:00:00Z");
    QTest::newRow("colon offset") << u"20261215200000 +01:00"_s << utc("2026-12-15T19:00:00Z");
    // This row and the next are 61 minutes apart on the clock but one minute apart in UTC, 00:59Z
    // and 01:00Z. Only the written offset may count, not a time zone rule.
    QTest::newRow("before the spring change") << u"20260329015900 +0100"_s << utc("2026-03-29T00:59:00Z");
    QTest::newRow("after the spring change") << u"20260329030000 +0200"_s << utc("2026-03-29T01:00:00Z");
    QTest::newRow("invalid month") << u"20261315200000 +0100"_s << qint64(-1);
    QTest::newRow("letters") << u"2026121520h000 +0100"_s << qint64(-1);
    // A zone given by name is rejected, not taken as UTC like a missing offset.
    QTest::newRow("bad zone") << u"20261215200000 CET"_s << qint64(-1);
}

void TstGuideData::xmltvTime()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    // An empty result becomes -1, the mark for rejected text in the table.
    QCOMPARE(vynParseXmltvTime(text).value_or(-1), expected);
}

void TstGuideData::nowNext_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("gzipped");
    QTest::addColumn<qint64>("at");
    QTest::addColumn<QString>("nowTitle"); // "" when nothing is on
    QTest::addColumn<qint64>("nowStart");
    QTest::addColumn<qint64>("nowStop");
    QTest::addColumn<QString>("nextTitle");

    const QByteArray evening = programme("20261215230000 +0100", "20261216003000 +0100", "Nuit blanche")
        + programme("20261216003000 +0100", "20261216013000 +0100", "Après minuit");
    // In UTC the first programme runs from 22:00 to 23:30. The instant asked for, 23:10Z, is 00:10
    // on the next day in the document's own offset.
    QTest::newRow("crossing midnight") << xmltv(evening) << false << utc("2026-12-15T23:10:00Z")
                                       << u"Nuit blanche"_s << utc("2026-12-15T22:00:00Z")
                                       << utc("2026-12-15T23:30:00Z") << u"Après minuit"_s;
    // 01:30 +0100 to 03:30 +0200 in the night of the change is one hour.
    const QByteArray dst = programme("20260329013000 +0100", "20260329033000 +0200", "Heure d’été")
        + programme("20260329033000 +0200", "20260329040000 +0200", "Matinale");
    QTest::newRow("daylight-saving change") << xmltv(dst) << false << utc("2026-03-29T01:20:00Z")
                                            << u"Heure d’été"_s << utc("2026-03-29T00:30:00Z")
                                            << utc("2026-03-29T01:30:00Z") << u"Matinale"_s;
    const QByteArray noStop = programme("20261215200000 +0000", nullptr, "Sans fin")
        + programme("20261215210000 +0000", nullptr, "Dernier");
    // Neither programme has a stop, so the first one, from 20:00, is closed by the start of the
    // second at 21:00.
    QTest::newRow("missing stop ends at next start") << xmltv(noStop) << false << utc("2026-12-15T20:30:00Z")
                                                     << u"Sans fin"_s << utc("2026-12-15T20:00:00Z")
                                                     << utc("2026-12-15T21:00:00Z") << u"Dernier"_s;
    // One minute before the assumed end: the last programme starts at 21:00 and has no follower,
    // so it is given one hour and still runs at 21:59.
    QTest::newRow("last without stop lasts an hour") << xmltv(noStop) << false << utc("2026-12-15T21:59:00Z")
                                                     << u"Dernier"_s << utc("2026-12-15T21:00:00Z")
                                                     << utc("2026-12-15T22:00:00Z") << QString();
    const QByteArray overlap = programme("20261215200000 +0000", "20261215213000 +0000", "Long")
        + programme("20261215210000 +0000", "20261215220000 +0000", "Chevauche");
    // At 21:15 both written ranges contain the instant. The first is cut from 21:30 to 21:00, so
    // only the second is on.
    QTest::newRow("overlap ends at next start") << xmltv(overlap) << false << utc("2026-12-15T21:15:00Z")
                                                << u"Chevauche"_s << utc("2026-12-15T21:00:00Z")
                                                << utc("2026-12-15T22:00:00Z") << QString();
    // Nothing is on before 22:00Z. The two zeros are placeholders, as the times are compared only
    // when a current programme exists.
    QTest::newRow("gap shows only next") << xmltv(evening) << false << utc("2026-12-15T21:00:00Z")
                                         << QString() << qint64(0) << qint64(0) << u"Nuit blanche"_s;
    // The test packs this document as two members, and the second programme lies wholly in the
    // second one, so finding it proves that reading went on past the first.
    QTest::newRow("gzip") << xmltv(evening) << true << utc("2026-12-15T23:40:00Z") << u"Après minuit"_s
                          << utc("2026-12-15T23:30:00Z") << utc("2026-12-16T00:30:00Z") << QString();
}

void TstGuideData::nowNext()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, gzipped);
    QFETCH(qint64, at);
    QFETCH(QString, nowTitle);
    QFETCH(qint64, nowStart);
    QFETCH(qint64, nowStop);
    QFETCH(QString, nextTitle);

    // The empty filter keeps the programmes whatever their date or channel, so these rows do not
    // depend on the day they run.
    const VynGuideTable table = vynReadXmltvBytes(gzipped ? gzip(document, 2) : document, {});
    const VynNowNext nn = table.at(u"une.fr"_s, at);
    // Comparing the title first also catches a missing current programme, so the times below can
    // be skipped when there is none.
    QCOMPARE(nn.now ? nn.now->title : QString(), nowTitle);
    if (nn.now) {
        QCOMPARE(nn.now->startMs, nowStart);
        QCOMPARE(nn.now->stopMs, nowStop);
    }
    QCOMPARE(nn.next ? nn.next->title : QString(), nextTitle);
}

void TstGuideData::badDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<QString>("message");
    const QByteArray good = xmltv(programme("20261215200000 +0000", nullptr, "A"));
    QTest::newRow("malformed") << QByteArray("<tv><programme start=\"x\"><title>A</tv>") << qint64(1 << 20)
                               << u"Guide XMLTV illisible : ligne 1"_s;
    // Well-formed XML, so the parser has no complaint; the root element alone must cause the
    // refusal.
    QTest::newRow("other root") << QByteArray("<html><body/></html>") << qint64(1 << 20)
                                << u"Guide XMLTV illisible : ce n’est pas un document XMLTV"_s;
    QTest::newRow("empty") << QByteArray() << qint64(1 << 20) << u"Guide XMLTV illisible"_s;
    // Thirty bytes hold the gzip header and a little compressed data, but not the end of the
    // stream. Half a document must be an error and not a short guide.
    QTest::newRow("gzip cut short") << gzip(good).left(30) << qint64(1 << 20) << u"Guide XMLTV illisible"_s;
    // 200,000 spaces compress to far less than the cap of 100,000, so the row passes only if the
    // limit counts unpacked bytes.
    QTest::newRow("gzip over the cap") << gzip(good + QByteArray(200'000, ' ')) << qint64(100'000)
                                       << u"Guide XMLTV trop volumineux"_s;
}

void TstGuideData::badDocuments()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, cap);
    QFETCH(QString, message);
    try {
        vynReadXmltvBytes(bytes, {}, cap);
        QFAIL("no error");
    } catch (const VynFormatError &e) {
        // Only the start of the message is compared, which leaves room for parser details after
        // it.
        QVERIFY2(e.message().startsWith(message), qPrintable(e.message()));
    }
}

// Filtering while reading: one channel is wanted by id, one by name, and programmes outside the
// time window around now are dropped.
void TstGuideData::keepsOnlyWanted()
{
    const qint64 now = utc("2026-12-15T20:10:00Z");
    // UNE.FR has programmes but no channel element, so an id must match without one, whatever its
    // letter case. Two of its three programmes lie three days before and five days after now.
    const QByteArray doc = "<tv><channel id=\"x.1\"><display-name>France Deux</display-name></channel>"
                           "<channel id=\"other\"><display-name>Autre</display-name></channel>"
        + programme("20261215200000 +0000", "20261215210000 +0000", "Par nom", "x.1")
        + programme("20261215200000 +0000", "20261215210000 +0000", "Ignoré", "other")
        + programme("20261215200000 +0000", "20261215210000 +0000", "Par id", "UNE.FR")
        + programme("20261212200000 +0000", "20261212210000 +0000", "Trop vieux", "UNE.FR")
        + programme("20261220200000 +0000", "20261220210000 +0000", "Trop loin", "UNE.FR") + "</tv>";
    const VynGuideWanted wanted =
        vynGuideWanted({channel({{u"une.fr"_s, u"La Une"_s}}), channel({{u""_s, u"FR: France Deux FHD"_s}})}, now);
    const VynGuideTable table = vynReadXmltvBytes(doc, wanted);
    QCOMPARE(table.programmes.keys().size(), 2);
    QCOMPARE(table.programmes.value(u"une.fr"_s).size(), 1); // the window dropped the other two
    QCOMPARE(table.at(u"x.1"_s, now).now->title, u"Par nom"_s);
    QVERIFY(!table.programmes.contains(u"other"_s));
}

namespace {
// A device that hands out `size` bytes of `fill` after `head`, made as they are read.
class EndlessText : public QIODevice
{
public:
    EndlessText(QByteArray head, qint64 size, char fill) : m_head(std::move(head)), m_size(size), m_fill(fill)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 handedOut() const { return m_pos; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, m_size - m_pos);
        for (qint64 i = 0; i < n; ++i)
            data[i] = m_pos + i < m_head.size() ? m_head[m_pos + i] : m_fill;
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_head;
    qint64 m_size;
    char m_fill;
    qint64 m_pos = 0;
};
} // namespace

void TstGuideData::hostileDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("titles"); // of channel une.fr, in order
    QTest::addColumn<QString>("message");    // the error's start, or empty
    const QByteArray after = programme("20261215210000 +0000", nullptr, "Suite");
    const QByteArray deep = "<programme start=\"20261215200000 +0000\" channel=\"Une.fr\"><title>"
                            + QByteArray("<b>").repeated(100'000) + "x" + QByteArray("</b>").repeated(100'000)
                            + "</title></programme>\n";
    QTest::newRow("title nested 100,000 deep") << xmltv(deep + after) << QStringList{u"Suite"_s} << QString();
    QTest::newRow("inline markup in a title")
        << xmltv(programme("20261215200000 +0000", nullptr, "Le <i>grand</i> soir") + after)
        << QStringList{u"Le grand soir"_s, u"Suite"_s} << QString();
    QTest::newRow("a title of 200,000 characters is cut")
        << xmltv(programme("20261215200000 +0000", nullptr, QByteArray(200'000, 'T').constData()))
        << QStringList{QString(64 * 1024, u'T')} << QString();
    QTest::newRow("display name with markup")
        << QByteArray("<tv><channel id=\"x.1\"><display-name>La <b>Une</b></display-name></channel>"
                      + programme("20261215200000 +0000", nullptr, "A", "une.fr") + "</tv>")
        << QStringList{u"A"_s} << QString();
    QTest::newRow("entity expansion") << QByteArray(
        "<?xml version=\"1.0\"?><!DOCTYPE tv [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c "
        "\"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e "
        "\"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
        "<tv><programme start=\"20261215200000 +0000\" channel=\"Une.fr\"><title>&e;&e;&e;&e;</title></programme></tv>")
                                      << QStringList{} << u"Guide XMLTV illisible"_s;
    QTest::newRow("blanks beyond the run limit, gzip under its cap")
        << gzip(xmltv(after + QByteArray(6 << 20, ' '))) << QStringList{} << u"Guide XMLTV trop volumineux"_s;
    QTest::newRow("an attribute beyond the run limit")
        << xmltv("<programme start=\"" + QByteArray(6 << 20, '1') + "\"/>" + after) << QStringList{}
        << u"Guide XMLTV trop volumineux"_s;
}

void TstGuideData::hostileDocuments()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, titles);
    QFETCH(QString, message);
    try {
        const VynGuideTable table = vynReadXmltvBytes(bytes, {});
        QVERIFY2(message.isEmpty(), "no error");
        QStringList got;
        for (const auto &p : table.programmes.value(u"une.fr"_s))
            got << p.title;
        QCOMPARE(got, titles);
    } catch (const VynFormatError &e) {
        QVERIFY2(!message.isEmpty() && e.message().startsWith(message), qPrintable(e.message()));
    }
}

void TstGuideData::endlessTextStopsEarly()
{
    // Ten gigabytes of blanks inside <tv>: the reader gives up after a few megabytes read, holding
    // no more than that, with the message a user understands.
    EndlessText endless("<?xml version=\"1.0\"?><tv>", qint64(10) << 30, ' ');
    try {
        vynReadXmltv(&endless, {});
        QFAIL("no error");
    } catch (const VynFormatError &e) {
        QCOMPARE(e.message(), u"Guide XMLTV trop volumineux"_s);
    }
    QVERIFY2(endless.handedOut() < (qint64(8) << 20), qPrintable(QString::number(endless.handedOut())));
}

void TstGuideData::shortEpg_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("titles"); // empty + error flag below
    QTest::addColumn<qint64>("firstStart");
    QTest::addColumn<qint64>("firstStop");
    QTest::addColumn<bool>("fails");
    QTest::newRow("base64 titles, string seconds")
        << QByteArray(R"({"epg_listings":[{"title":"TGUgSm91cm5hbA==","start_timestamp":"1765828800","stop_timestamp":"1765830600"},)"
                      R"({"title":"TcOpdMOpbw==","start_timestamp":"1765830600","stop_timestamp":"1765832400"}]})")
        << QStringList{u"Le Journal"_s, u"Météo"_s} << qint64(1765828800000) << qint64(1765830600000) << false;
    QTest::newRow("number seconds, out of order")
        << QByteArray(R"({"epg_listings":[{"title":"Qg==","start_timestamp":1765830600,"stop_timestamp":1765832400},)"
                      R"({"title":"QQ==","start_timestamp":1765828800,"stop_timestamp":1765830600}]})")
        << QStringList{u"A"_s, u"B"_s} << qint64(1765828800000) << qint64(1765830600000) << false;
    QTest::newRow("plain title kept") << QByteArray(R"({"epg_listings":[{"title":"Journal 20h!","start_timestamp":"1765828800"}]})")
                                      << QStringList{u"Journal 20h!"_s} << qint64(1765828800000)
                                      << qint64(1765828800000 + 3'600'000) << false;
    // "Sport" is valid base64, but not of UTF-8 text.
    QTest::newRow("plain title that looks like base64") << QByteArray(R"({"epg_listings":[{"title":"Sport","start_timestamp":"1765828800"}]})")
                                                        << QStringList{u"Sport"_s} << qint64(1765828800000)
                                                        << qint64(1765828800000 + 3'600'000) << false;
    QTest::newRow("no listings") << QByteArray(R"({"epg_listings":[]})") << QStringList{} << qint64(0) << qint64(0) << false;
    QTest::newRow("array answer") << QByteArray("[]") << QStringList{} << qint64(0) << qint64(0) << true;
    // Times out of range are no times: the programme is dropped, the rest kept, nothing overflows.
    QTest::newRow("times out of range") << QByteArray(
        R"({"epg_listings":[{"title":"QQ==","start_timestamp":1e300},{"title":"Qg==","start_timestamp":"99999999999999999"},)"
        R"({"title":"Qw==","start_timestamp":-5},{"title":"RA==","start_timestamp":"1765828800","stop_timestamp":1e300}]})")
                                        << QStringList{u"D"_s} << qint64(1765828800000)
                                        << qint64(1765828800000 + 3'600'000) << false;
}

void TstGuideData::shortEpg()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, titles);
    QFETCH(qint64, firstStart);
    QFETCH(qint64, firstStop);
    QFETCH(bool, fails);
    try {
        // A JSON document has to be unwrapped as an object or an array to become a value. Text
        // that does not parse would arrive here as an empty array.
        const auto list = vynParseShortEpg(QJsonDocument::fromJson(json).isObject()
                                               ? QJsonValue(QJsonDocument::fromJson(json).object())
                                               : QJsonValue(QJsonDocument::fromJson(json).array()));
        // Reaching this line means nothing was thrown, so a row that expects a failure fails here.
        QVERIFY(!fails);
        QStringList got;
        for (const auto &p : list)
            got << p.title;
        QCOMPARE(got, titles);
        if (!list.isEmpty()) {
            QCOMPARE(list.first().startMs, firstStart);
            QCOMPARE(list.first().stopMs, firstStop);
        }
    } catch (const VynFormatError &) {
        QVERIFY(fails);
    }
}

void TstGuideData::headerAddresses_data()
{
    QTest::addColumn<QByteArray>("playlist");
    QTest::addColumn<QStringList>("addresses");
    QTest::newRow("url-tvg") << QByteArray("#EXTM3U url-tvg=\"http://a/guide.xml.gz\"\n#EXTINF:-1,A\nhttp://s/1\n")
                             << QStringList{u"http://a/guide.xml.gz"_s};
    QTest::newRow("several, comma-separated") << QByteArray("#EXTM3U url-tvg=\"http://a/1.xml, https://b/2.xml.gz\"\n")
                                              << QStringList{u"http://a/1.xml"_s, u"https://b/2.xml.gz"_s};
    // Starts with a UTF-8 byte order mark and ends in CRLF, and neither may hide the header or
    // stick to an address. The url-tvg address is expected first although x-tvg-url is written
    // before it, and the repeated address appears once.
    QTest::newRow("both attributes, repeat dropped")
        << QByteArray("\xEF\xBB\xBF#EXTM3U x-tvg-url=\"http://b/2.xml,http://a/1.xml\" url-tvg=\"http://a/1.xml\"\r\n")
        << QStringList{u"http://a/1.xml"_s, u"http://b/2.xml"_s};
    // Both entries are dropped: one has another scheme, the other has none.
    QTest::newRow("not http") << QByteArray("#EXTM3U url-tvg=\"file:///etc/passwd,guide.xml\"\n") << QStringList{};
    // The same attribute on a channel line does not count as a header.
    QTest::newRow("no header") << QByteArray("#EXTINF:-1 url-tvg=\"http://a/1.xml\",A\n") << QStringList{};
}

void TstGuideData::headerAddresses()
{
    QFETCH(QByteArray, playlist);
    QFETCH(QStringList, addresses);
    QCOMPARE(vynM3uGuideAddresses(playlist), addresses);
}

void TstGuideData::matching_data()
{
    QTest::addColumn<VynMergedChannel>("merged");
    QTest::addColumn<QString>("key");
    QTest::newRow("tvg-id, letter case ignored") << channel({{u"UNE.fr"_s, u"Zzz"_s}}) << u"une.fr"_s;
    // The first source matches nothing; the second and third both would, and the earlier one wins.
    QTest::newRow("first source that matches") << channel({{u"none"_s, u"Zzz"_s}, {u"deux.fr"_s, u"Y"_s}, {u"une.fr"_s, u"X"_s}})
                                               << u"deux.fr"_s;
    // The first source would match une.fr by name, yet the second one's id is preferred: the ids
    // of all the sources come before any name.
    QTest::newRow("id before name") << channel({{u""_s, u"La Une"_s}, {u"deux.fr"_s, u"Y"_s}}) << u"deux.fr"_s;
    // The prefix, the accent and the quality suffix all have to go before this equals the stored
    // name.
    QTest::newRow("name fall-back") << channel({{u"none"_s, u"FR| La Uné FHD"_s}}) << u"une.fr"_s;
    QTest::newRow("no match") << channel({{u"none"_s, u"Trois"_s}}) << QString();
}

void TstGuideData::matching()
{
    QFETCH(VynMergedChannel, merged);
    QFETCH(QString, key);
    VynGuideTable table;
    // The programme lists stay empty because a key only has to be present to be matched.
    table.programmes.insert(u"une.fr"_s, {});
    table.programmes.insert(u"deux.fr"_s, {});
    // Names are stored in their normal form and point to a programme key, so the entry must go
    // through the same function as the names looked up.
    table.names.insert(vynGuideNormalName(u"La Une"_s), u"une.fr"_s);
    QCOMPARE(vynGuideKeyFor(table, merged), key);
}

// The title mixes accents, quotation marks and Arabic, so a cache that lost anything outside
// Latin-1 would fail the comparison.
void TstGuideData::cacheRoundTrip()
{
    VynGuideTable table = vynReadXmltvBytes(
        xmltv(programme("20261215200000 +0000", "20261215210000 +0000", "Titre « spécial » عربي")), {});
    const QByteArray bytes = vynEncodeGuideCache(table, u"abc"_s, 42);
    const auto back = vynDecodeGuideCache(bytes);
    QVERIFY(back);
    QCOMPARE(back->sourceKey, u"abc"_s);
    QCOMPARE(back->fetchedMs, 42);
    QCOMPARE(back->table.programmes, table.programmes);
    QCOMPARE(back->table.names, table.names);
    // With the last three bytes gone, the decoder must return nothing at all, not the part it
    // could still read.
    QVERIFY(!vynDecodeGuideCache(bytes.left(bytes.size() - 3)));
    QVERIFY(!vynDecodeGuideCache("not a cache"));
}

// Runs on a core application without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TstGuideData)
#include "tst_guide_data.moc"
