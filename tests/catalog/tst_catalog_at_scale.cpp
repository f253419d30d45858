// The catalog engine at real scale keeps every output byte for byte. Large catalogs are generated
// here from fixed seeds (a 200,000-entry M3U with every oddity real playlists have, an ISO-8859-1
// playlist, a 50,000-channel live cache with numbers, nulls and missing fields, 60,000 film titles);
// `vyn-tool m3u`, `merge`, `identity`, `score` and `refresh` run on them as a person would, and the
// caches the refresh leaves on disk are read back. Each output is compared with the SHA-256 digest
// it had before the engine was rewritten for speed. The real playlists of the shared data folder,
// when it is there, are compared the same way.
//
// VYN_RECORD_DIGESTS=1 prints every digest instead of comparing (for a deliberate change of output).
#include "vyn_channels.h"
#include "vyn_live_cache.h"
#include "vyn_m3u.h"
#include "vyn_json_writer.h"
#include "vyn_test_xtream_server.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <random>

namespace {

// ---- Deterministic generators ----

class Dice
{
public:
    // The standard fixes the sequence mt19937 gives for a seed, which it does not do for its
    // distributions; that is why the numbers are taken from the engine directly. An added or
    // removed draw shifts those after it, and with them the generated bytes and their digests.
    explicit Dice(unsigned seed) : m_rng(seed) {}
    // Gives 0 to n - 1, so n must be above zero: a raw 23 with n = 10 gives 3. One call takes one
    // number from the engine.
    int pick(int n) { return int(m_rng() % unsigned(n)); }
    bool oneIn(int n) { return pick(n) == 0; }
    // The array is taken by reference so that its length is deduced. An entry written several
    // times in a list is drawn that much more often.
    template<typename T, size_t N> const T &of(const T (&list)[N]) { return list[size_t(pick(int(N)))]; }

private:
    std::mt19937 m_rng;
};

// Both the order and the length matter: makeM3u and makeLiveCache index this list with the channel
// number modulo its length, so a new brand changes the names of the channels after it.
const char *const kBrands[] = {
    "TF1", "France 2", "Canal+", "M6", "Arte", "BFM TV", "CNews", "Gulli", "Canal+ Cinéma", "RMC Sport",
    "beIN Sports", "L'Équipe", "Ciné+ Frisson", "Planète+", "Téva", "BBC One", "Sky News", "CNN", "ESPN",
    "2M", "Al Aoula", "الجزيرة", "RTBF La Une", "RTS Un", "TV5 Monde", "Rai 1", "ZDF", "Радио Россия", "NHK 総合",
};
// The repeated empty strings are weights: two of these fourteen prefixes leave the name as it is.
// The other lists use the same device.
const char *const kPrefixes[] = {"FR: ", "FR | ", "FRANCE: ", "fr:", "UK: ", "BE | ", "CA:", "MA: ", "DZ | ", "US: ", "", "", "VIP ", "|FR| "};
// The texts bring their own leading blank, so they can be appended to a name directly; where one
// stands alone as a JSON value it is trimmed.
const char *const kQualities[] = {" HD", " FHD", " SD", " 4K", " HEVC", "", "", " 720p", " 1080p", " UHD", " Full HD", " H265", " 8K"};
const char *const kMarkers[] = {"", "", "", " (source 2)", " [server 3]", " (Serveur B)", " [Backup]", " ᴴᴰ", " (VIP)", " [Not 24/7]", " (Geo-blocked)"};
const char *const kGroups[] = {"FR | Sport", "FR | Cinéma", "FRANCE: Séries", "UK | News", "Radio FM", "Musique", "MA | Arabic",
                               "BE: Info", "Sport HD", "", "Jeunesse", "Documentaires", "USA | Général", "Sans catégorie", "DZ|Radio"};
const char *const kCountries[] = {"FR", "fr", "France", "UK", "gb", "Belgique", "CA", "Maroc", "Suisse", "USA", "it", "ES", "de", "pt", "", "XX"};
const char *const kLanguages[] = {"French", "Français", "English", "Arabic", "", "fr", "FR"};
// Placeholder texts found where an id should be, an empty one among them.
const char *const kIds[] = {"", "null", "0", "none", "Unknown", "NULL"};
// Blanks of one byte and of several, so that a parser which trims plain spaces alone gives another
// output.
const char *const kBlanks[] = {" ", "  ", "\t", "\xC2\xA0", " \xE2\x80\x83", "\x0B", " \x0C"};

// An #EXTINF line with its attributes in any order and letter case, either quote, blanks around
// "=", empty and repeated values, quoted commas, odd bytes, and a title or none.
QByteArray extinf(Dice &d, const QByteArray &name, const QByteArray &tvgId, const QByteArray &logo, const QByteArray &group)
{
    QList<QByteArray> attrs;
    // Adds one attribute and takes three draws for its key, quote and equals sign. The value is
    // not escaped, so a name such as L'Équipe inside single quotes closes its value early.
    auto attr = [&](const char *lower, const char *upper, const QByteArray &value) {
        const char *key = d.oneIn(12) ? upper : lower;
        const char quote = d.oneIn(9) ? '\'' : '"';
        const QByteArray eq = d.oneIn(15) ? QByteArray(" = ") : QByteArray("=");
        attrs << QByteArray(key) + eq + quote + value + quote;
    };
    // Present in seven entries of ten. The tests below work the same way: pick(2) is true half the
    // time, pick(4) three times out of four.
    if (d.pick(10) < 7)
        attr("tvg-id", "TVG-ID", tvgId);
    if (d.pick(2))
        attr("tvg-name", "Tvg-Name", d.oneIn(6) ? QByteArray() : name);
    if (d.pick(4))
        attr("tvg-logo", "TVG-LOGO", logo);
    if (d.pick(10) < 8)
        attr("group-title", "Group-Title", group);
    if (d.oneIn(4))
        attr("tvg-country", "TVG-COUNTRY", d.of(kCountries));
    if (d.oneIn(5))
        attr("tvg-language", "tvg-Language", d.of(kLanguages));
    // The shuffle below can put this group before the usual one, and when the usual one was not
    // drawn this is the group the entry has.
    if (d.oneIn(20))
        attr("group-title", "GROUP-TITLE", "Second group"); // the first one counts
    // Two attributes in one list element, so the shuffle keeps them side by side.
    if (d.oneIn(25))
        attrs << "catchup=\"default\" catchup-days=\"7\"";
    // Opens a quote that its own text does not close; whichever attribute lands behind it supplies
    // the next quote.
    if (d.oneIn(30))
        attrs << "tvg-name=\"unterminated";
    // The literal is split in two because a hex escape takes as many hex digits as follow, and the
    // "b" of the file name would be read as part of it.
    if (d.oneIn(40))
        attrs << "tvg-logo=\"http://l.example/a\xE2\x80\xA8" "b.png\""; // a line separator inside the value
    // A Fisher-Yates shuffle on the same dice; std::shuffle may differ between standard libraries.
    // With three attributes, k = 2 swaps with 0 to 2, then k = 1 with 0 or 1. With none, k starts
    // at -1 and the loop does not run.
    for (int k = int(attrs.size()) - 1; k > 0; --k)
        attrs.swapItemsAt(k, d.pick(k + 1));
    // One entry in thirty has a blank before the tag and a duration of 0.
    QByteArray line = d.oneIn(30) ? QByteArray(" #EXTINF:0") : QByteArray("#EXTINF:-1");
    for (const QByteArray &a : attrs)
        line += (d.oneIn(15) ? QByteArray(d.of(kBlanks)) : QByteArray(" ")) + a;
    // Six odd forms of the title, one in forty each; the other 34 in forty are a plain name after
    // the comma.
    switch (d.pick(40)) {
    case 0: return line;                                          // no title at all
    case 1: return line + ",";                                    // an empty title
    case 2: return line + "," + d.of(kBlanks) + name + d.of(kBlanks); // blanks around it
    case 3: return line + ",\"" + name + ", the quoted one\"";    // a comma inside quotes
    case 4: return line + ", " + name + "\x01";                  // a control byte
    case 5: return line + ",\xEF\xBB\xBF" + name;                 // a byte-order mark inside
    default: return line + "," + name;
    }
}

QByteArray lineEnd(Dice &d)
{
    // Of a hundred line ends, 80 are LF, 17 CRLF, two a lone CR, and one a double LF that leaves a
    // blank line.
    const int k = d.pick(100);
    return k < 80 ? QByteArray("\n") : k < 97 ? QByteArray("\r\n") : k < 99 ? QByteArray("\r") : QByteArray("\n\n");
}

// A playlist of `entries` entries: channels listed several times (other qualities and servers),
// addresses carrying the account in a path or a query, comment lines, blank lines, entries without
// an address, addresses without an entry, a byte-order mark and no final line break.
QByteArray makeM3u(unsigned seed, int entries)
{
    Dice d(seed);
    QByteArray out;
    // An estimate of 230 bytes an entry, 46 MB for 200,000 entries, which spares most of the
    // copying as the text grows. It has no effect on the content.
    out.reserve(qsizetype(entries) * 230);
    out += "\xEF\xBB\xBF#EXTM3U url-tvg=\"http://epg.example.net/guide.xml.gz\" x-tvg-url=\"\"\n";
    int entry = 0;
    // The loop is bounded by entries, not by channels, so the last channel may get fewer copies
    // than were drawn for it.
    for (int channel = 0; entry < entries; ++channel) {
        // The first round uses the bare brands, later rounds add their number: with 29 brands,
        // channel 0 is "TF1", channel 29 is "TF1 1" and channel 30 is "France 2 1".
        const QByteArray brand = QByteArray(kBrands[channel % int(std::size(kBrands))])
            + (channel >= int(std::size(kBrands)) ? " " + QByteArray::number(channel / int(std::size(kBrands))) : QByteArray());
        // Two channels in three get an id made from the brand, "France 2" giving "france2.fr"; the
        // rest get a placeholder. It is drawn once for the channel, so its copies share it, while
        // the names differ from copy to copy.
        const QByteArray tvgId = d.pick(3) ? brand.toLower().replace(' ', "") + ".fr" : QByteArray(d.of(kIds));
        const QByteArray logo = "http://logo.example.net/pictures/channels/" + QByteArray::number(channel) + "-"
            + brand.toLower().replace(' ', '-') + ".png";
        const int copies = 1 + d.pick(6);
        // One to six copies. The entry number advances in the loop header, so an entry that ends
        // in "continue" still counts.
        for (int c = 0; c < copies && entry < entries; ++c, ++entry) {
            const QByteArray name = d.of(kPrefixes) + brand + d.of(kQualities) + d.of(kMarkers);
            out += extinf(d, name, tvgId, d.oneIn(10) ? QByteArray() : logo, d.of(kGroups)) + lineEnd(d);
            // These extra lines fall between the #EXTINF line and its address, so the parser has
            // to carry the entry across them.
            if (d.oneIn(12))
                out += "#EXTVLCOPT:http-user-agent=VLC/3.0.20" + lineEnd(d);
            if (d.oneIn(15))
                out += "#EXTGRP:Other" + lineEnd(d);
            if (d.oneIn(20))
                out += QByteArray(d.of(kBlanks)) + lineEnd(d);
            // Cases 0 to 5 come up once in sixty each, the ordinary address 54 times in sixty. The
            // first three cases go straight to the next copy, so no orphan address follows them.
            switch (d.pick(60)) {
            case 0: continue;                                                      // no address
            case 1: out += "rtmp://tv.example/live/" + QByteArray::number(entry) + lineEnd(d); continue;
            case 2: out += "HTTP://tv.example/upper/" + QByteArray::number(entry) + lineEnd(d); continue;
            case 3: out += "  https://secure.example/" + QByteArray::number(entry) + ".m3u8  " + lineEnd(d); break;
            case 4: out += "http://tv.example:80/get.php?username=tvuser&password=tv%20pass&stream=" + QByteArray::number(entry) + lineEnd(d); break;
            case 5: out += "http://tv.example/dup/1.ts" + lineEnd(d); break;               // one address shared by many
            default:
                // The entry number makes this address unique. The account in it is the one the
                // refresh test sets on its server, with the blank of the password percent-encoded.
                out += "http://tv.example.net:8080/live/tvuser/tv%20pass/" + QByteArray::number(100000 + entry) + ".ts" + lineEnd(d);
            }
            if (d.oneIn(200))
                out += "http://orphan.example/" + QByteArray::number(entry) + lineEnd(d); // an address without an entry
        }
    }
    // Takes off whatever line breaks are left at the end, so the last line has to be handled when
    // the text ends, not when a break is seen.
    while (out.endsWith('\n') || out.endsWith('\r'))
        out.chop(1);
    return out;
}

// The same kind of playlist in ISO-8859-1 (every character outside it becomes "?"), with a few
// bytes that are blanks only there (A0) or only for trimming (85).
QByteArray makeLatin1M3u(unsigned seed, int entries)
{
    QByteArray bytes = QString::fromUtf8(makeM3u(seed, entries)).toLatin1();
    // A second sequence of its own, so the inserted bytes do not depend on how many draws makeM3u
    // took.
    Dice d(seed + 1);
    // About one comma in fifty gets a byte behind it, be it the comma before a title or one inside
    // a value. The search resumes just after the comma; the inserted byte is not a comma, so it is
    // passed over and the loop ends.
    for (qsizetype at = bytes.indexOf(",", 0); at >= 0; at = bytes.indexOf(",", at + 1)) {
        if (d.oneIn(50))
            bytes.insert(at + 1, d.pick(2) ? "\xA0" : "\x85");
    }
    return bytes;
}

// A JSON value of text as servers send it: a string, a number, null, or missing (empty result).
QByteArray member(Dice &d, const char *key, const QByteArray &text)
{
    // The result starts with a comma, so it must follow another member. The text goes in unescaped
    // and therefore must not hold a quote or a backslash. One call in twenty gives null and one
    // gives nothing.
    const QByteArray k = QByteArray(",\"") + key + "\":";
    switch (d.pick(20)) {
    case 0: return k + "null";
    case 1: return {};
    default: return k + '"' + text + '"';
    }
}

// A live cache as the refresh writes it, with everything older versions and servers put in it.
QByteArray makeLiveCache(unsigned seed, int channels)
{
    Dice d(seed);
    QByteArray out = "{\"categories\":[";
    const int categories = 300;
    for (int c = 0; c < categories; ++c) {
        out += c ? "," : "";
        // About one category in sixty is null or has a name but no id, so it cannot be found by
        // one.
        if (d.oneIn(60)) {
            out += d.pick(2) ? "null" : "{\"name\":\"Sans id\"}";
            continue;
        }
        // The same id may be a number here and a string in the channel that refers to it, or the
        // other way round; the reader has to match 7 with "7".
        const QByteArray id = d.oneIn(3) ? QByteArray::number(c) : '"' + QByteArray::number(c) + '"';
        const QByteArray name = d.oneIn(15) ? QByteArray("Radio ") + d.of(kCountries) : QByteArray(d.of(kGroups)) + ' ' + QByteArray::number(c);
        out += "{\"id\":" + id + ",\"name\":\"" + name + "\"}";
    }
    out += "],\"channels\":[";
    for (int i = 0; i < channels; ++i) {
        out += i ? "," : "";
        // About one element in five hundred is not an object at all.
        if (d.oneIn(500)) {
            out += d.pick(2) ? "null" : "42";
            continue;
        }
        // Drawn from a quarter of the count: 50,000 entries share 12,500 channel numbers, about
        // four entries for each, which gives the merge something to join. The count must be at
        // least 4, or pick would divide by zero.
        const int channel = d.pick(channels / 4);
        const QByteArray name = d.of(kPrefixes) + QByteArray(kBrands[channel % int(std::size(kBrands))]) + ' '
            + QByteArray::number(channel) + d.of(kQualities) + d.of(kMarkers);
        // The first member has no comma before it, which lets the later ones start with theirs,
        // whether they are present or not.
        QByteArray o = "{\"num\":" + QByteArray::number(i);
        o += d.oneIn(10) ? ",\"name\":\"" + name + " \\u00e9\\/\\\"q\\\"\"" : ",\"name\":\"" + name + '"';
        // Five ids in eight are plain numbers; the others are a string, a number with a fraction,
        // or null.
        switch (d.pick(8)) {
        case 0: o += ",\"stream_id\":\"" + QByteArray::number(i) + '"'; break;
        case 1: o += ",\"stream_id\":" + QByteArray::number(i) + ".5"; break;
        case 2: o += ",\"stream_id\":null"; break;
        default: o += ",\"stream_id\":" + QByteArray::number(i);
        }
        o += member(d, "stream_icon", "http://logo.example/" + QByteArray::number(channel % 97) + ".png");
        // The id comes under either of two keys, and its text is a placeholder such as "none" in
        // one case of three.
        o += member(d, d.pick(3) ? "epg_channel_id" : "tvg_id", d.pick(3) ? "ch" + QByteArray::number(channel) + ".fr" : QByteArray(d.of(kIds)));
        if (d.oneIn(6))
            o += member(d, d.pick(2) ? "country" : "tvg_country", d.of(kCountries));
        if (d.oneIn(8))
            o += member(d, "language", d.of(kLanguages));
        if (d.oneIn(10))
            o += member(d, "group_title", d.of(kGroups));
        if (d.oneIn(7))
            o += member(d, d.pick(2) ? "quality_label" : "display_name", QByteArray(d.of(kQualities)).trimmed());
        // Runs to 319 while the categories stop at 299, so about one channel in sixteen names a
        // category that is not in the list.
        const int category = d.pick(categories + 20);
        o += d.pick(2) ? ",\"category_id\":" + QByteArray::number(category) : ",\"category_id\":\"" + QByteArray::number(category) + '"';
        o += ",\"tv_archive\":0,\"added\":\"1700000000\"";
        // One channel in a hundred has no address. One address in twenty is built from the channel
        // number instead of the entry number, so several entries can share it. The account is
        // written as the percent-encoded placeholders {u} and {p}.
        if (!d.oneIn(100))
            o += ",\"url\":\"http://provider.example:8080/live/%7Bu%7D/%7Bp%7D/" + QByteArray::number(d.oneIn(20) ? channel : i) + ".ts\"";
        out += o + '}';
    }
    out += "],\"saved_at\":\"2026-12-15T10:00:00.000\"}";
    return out;
}

// get_live_streams and get_live_categories of an Xtream server, in the server's own shape.
QByteArray makeXtreamStreams(unsigned seed, int channels)
{
    // Reuses the channels of a generated cache and takes out their addresses, so an address found
    // in the cache after the refresh was put there by the refresh.
    QByteArray cache = makeLiveCache(seed, channels);
    const QJsonObject o = QJsonDocument::fromJson(cache).object();
    QJsonArray streams;
    for (const QJsonValue &v : o.value(u"channels").toArray()) {
        QJsonObject s = v.toObject();
        s.remove(QStringLiteral("url"));
        // toObject() turns null and 42 into an empty object; the original value is appended
        // instead, so the list keeps its odd elements.
        streams.append(v.isObject() ? QJsonValue(s) : v);
    }
    return QJsonDocument(streams).toJson(QJsonDocument::Compact);
}

QByteArray makeXtreamCategories(unsigned seed)
{
    // Ids come as numbers or strings at random, as in the cache, and the list ends with a null
    // element.
    Dice d(seed);
    QJsonArray out;
    for (int c = 0; c < 300; ++c)
        out.append(QJsonObject{{"category_id", d.pick(2) ? QJsonValue(c) : QJsonValue(QString::number(c))},
                               {"category_name", QString::fromUtf8(d.of(kGroups)) + u' ' + QString::number(c)},
                               {"parent_id", 0}});
    out.append(QJsonValue::Null);
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

// Some of these change form or length when case or accents are folded: "ß" becomes "SS" in
// capitals, and "İ" becomes two code points in small letters.
const char *const kTitleWords[] = {"Dark", "Knight", "Amélie", "Misérables", "Avengers", "Matrix", "Astérix", "Ch'tis",
                                   "Léon", "Star", "Wars", "Seigneur", "Anneaux", "Cité", "Dîner", "Cons", "Ærø", "Straße",
                                   "Ｆｕｌｌ", "İstanbul", "Nuit", "Jour", "2", "III", "&", "-", "L'", "Le", "The", "Los"};
const char *const kTitleTags[] = {"", "", " [VF] FHD", " 4K MULTI", " VOSTFR", " (VFF) 1080p", " HD", " EN", " TRUEFRENCH 720p",
                                  " (Extended) VF", " MULTI-LANG HEVC", " VO 4K", " [FR] [HDR]", " SD", " FRENCH", " (2160p)",
                                  " ITA", " |EN|", " (2019)", " - 2001", " VOST", " [Dolby Vision]"};

// Titles one a line, as `identity` and `score` read them: some lines CRLF, some empty.
QByteArray makeTitles(unsigned seed, int count)
{
    Dice d(seed);
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        QByteArray t = d.oneIn(6) ? QByteArray(d.of(kPrefixes)) : QByteArray();
        // One to four words, drawn independently, so a title can repeat a word.
        const int words = 1 + d.pick(4);
        for (int w = 0; w < words; ++w)
            t += (w ? " " : "") + QByteArray(d.of(kTitleWords));
        t += d.of(kTitleTags);
        // A quarter of the titles get a second tag, which may contradict the first, as in " SD 4K
        // MULTI".
        if (d.oneIn(4))
            t += d.of(kTitleTags);
        // The title is emptied after its draws, and its line end is still written, so the number
        // of lines stays equal to the count.
        if (d.oneIn(100))
            t.clear();
        out += t + (d.oneIn(5) ? "\r\n" : "\n");
    }
    return out;
}

// ---- Running the tool and digests ----

struct Run
{
    // Stays at -1 when the tool did not start, ran out of time or crashed, so a comparison with 0
    // covers those cases too.
    int code = -1;
    QByteArray out;
    QByteArray err;
};

QString digest(const QByteArray &bytes)
{
    // The first 24 hex digits, that is 96 bits, are kept. The tables below hold digests of this
    // length, so another length would match none of them.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(24));
}

bool recording()
{
    // An unset variable or one that is not a number counts as 0, which means comparing.
    return qEnvironmentVariableIntValue("VYN_RECORD_DIGESTS") != 0;
}

// Every merged channel, its sources and their categories, as text.
QByteArray mergedText(const QList<VynMergedChannel> &merged)
{
    VynJsonWriter out;
    out.beginArray();
    for (const VynMergedChannel &m : merged) {
        out.beginObject().member(u"id", m.id).member(u"name", m.name).key(u"categories").beginArray();
        for (const QString &c : m.categoryIds())
            out.value(QStringView(c));
        out.endArray().key(u"sources").beginArray();
        // The source array alternates an object and a number: the announced height follows its
        // source, so a change in how it is derived shows in the digest as well.
        for (const VynChannelSource &s : m.sources) {
            s.writeJson(out);
            out.value(qint64(s.announcedHeight()));
        }
        out.endArray().endObject();
    }
    out.endArray();
    return out.take();
}

// A live cache file as written, with its time, source key and the test server's port made fixed.
QByteArray stableCache(QByteArray bytes, const QString &serverBase)
{
    // Replaces the value up to its closing quote and keeps the key, so "saved_at" with any time
    // becomes "saved_at":"-". The pattern is compiled once.
    static const QRegularExpression varying(QStringLiteral("\"(source|saved_at)\":\"[^\"]*\""));
    QString text = QString::fromUtf8(bytes);
    text.replace(varying, QStringLiteral("\"\\1\":\"-\""));
    text.replace(serverBase, QStringLiteral("http://server"));
    return text.toUtf8();
}

// The digests of the outputs before the engine was rewritten (the outputs of commit a1eb48e).
const QHash<QString, QString> &expectedDigests()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("input.m3u"), QStringLiteral("a6bd1fdaf14776d6cc9640da")},
        {QStringLiteral("input.latin1.m3u"), QStringLiteral("577fc16427fa812d2a9e18c9")},
        {QStringLiteral("input.live_cache"), QStringLiteral("456e2174d4ebdebba0c0dde1")},
        {QStringLiteral("m3u utf8"), QStringLiteral("cb26ff5ecde3ed89422b0b74")},
        {QStringLiteral("m3u latin1"), QStringLiteral("bf7e9ad11ce5bfac77a7fdfc")},
        {QStringLiteral("merge m3u utf8"), QStringLiteral("7d494e7954414f5186405d59")},
        {QStringLiteral("merge m3u latin1"), QStringLiteral("6fcbaf5aa6f6bd5d38272ce8")},
        {QStringLiteral("merge live cache"), QStringLiteral("85f5ef4441c67a166431e7a8")},
        {QStringLiteral("identity"), QStringLiteral("163e834a4092f3409dabc194")},
        {QStringLiteral("score fr"), QStringLiteral("907b384d58325997cb6a6700")},
        {QStringLiteral("score en"), QStringLiteral("72c3af3feed67a40662d861f")},
        {QStringLiteral("m3u stats counts"), QStringLiteral("4dc812635f7e075ed37e23d9")},
        {QStringLiteral("parse decoded text"), QStringLiteral("213a2861b25fd23df60737b6")},
        {QStringLiteral("live lists utf8"), QStringLiteral("522f5a564734196262a672df")},
        {QStringLiteral("live lists latin1"), QStringLiteral("196531b2905a31c692234bf2")},
        {QStringLiteral("merged tv"), QStringLiteral("5e5b94b1024d531181f971ce")},
        {QStringLiteral("merged tv and radio"), QStringLiteral("3f0c29a0235122f1885fc28a")},
        {QStringLiteral("refresh m3u output"), QStringLiteral("3f3d0bbe615f0741d1e08efe")},
        {QStringLiteral("refresh m3u cache"), QStringLiteral("ce7b255b08c4e6828944f32c")},
        {QStringLiteral("refresh m3u cache merged"), QStringLiteral("a792e09f6c6a72c934838322")},
        {QStringLiteral("refresh xtream output"), QStringLiteral("1342b9bd6a81e4466e336369")},
        {QStringLiteral("refresh xtream cache"), QStringLiteral("c359fe2484447a356305d4ba")},
        {QStringLiteral("refresh xtream cache merged"), QStringLiteral("61e5f41f9f45e4867c9ec274")},
    };
    return table;
}

// Real playlists: input digest -> {m3u output digest, merge output digest}.
const QHash<QString, QPair<QString, QString>> &expectedRealDigests()
{
    // Keyed by content, so a playlist that is moved or renamed still finds its entry, while an
    // edited one finds none. Different inputs may share their outputs, as two of these do.
    static const QHash<QString, QPair<QString, QString>> table = {
        {QStringLiteral("d754a20e907daafeb4df545b"), {QStringLiteral("6785e99da9df7974e724a84c"), QStringLiteral("a1ba1d5defea99da2d31c7c9")}}, // m3u-fixtures/iptv-playlist-parser/base.m3u
        {QStringLiteral("fc979c1648b0ec0043208c48"), {QStringLiteral("62b369d1a4bb1954cc415fe0"), QStringLiteral("23ee10982737035a50cde4b7")}}, // m3u-fixtures/iptv-playlist-parser/comment.m3u
        {QStringLiteral("bd6376e8275b32fdc94bbb94"), {QStringLiteral("4336e7341cee4d0bfe4c958a"), QStringLiteral("a6a0ba8ecafeae2122490aff")}}, // m3u-fixtures/iptv-playlist-parser/duplicate.m3u
        {QStringLiteral("9448628467596479701b0b14"), {QStringLiteral("9895c2093f8bd277709cc30a"), QStringLiteral("84b60dffedf9480143b66ec3")}}, // m3u-fixtures/iptv-playlist-parser/kodi.m3u
        {QStringLiteral("52fae01cdd282730d5013893"), {QStringLiteral("551367ff851334234b34c8b8"), QStringLiteral("91c9fc0af365e877b8d2488f")}}, // m3u-fixtures/iptv-playlist-parser/pipe.m3u
        {QStringLiteral("a2c1efaa87bd32d44f573fd5"), {QStringLiteral("4b610da2bcff4d68d518753f"), QStringLiteral("e643a7b40ab5f6e8f35fb604")}}, // m3u-fixtures/iptv-playlist-parser/url_tvg.m3u
        {QStringLiteral("db0b2260e5332532ee045675"), {QStringLiteral("4b610da2bcff4d68d518753f"), QStringLiteral("e643a7b40ab5f6e8f35fb604")}}, // m3u-fixtures/iptv-playlist-parser/user_agent.m3u
        {QStringLiteral("74108b5df1561fcda46c5827"), {QStringLiteral("a0d463187b3f4033780d8811"), QStringLiteral("60d38ec6fa5f444109efb7c5")}}, // m3u-fixtures/iptv-playlist-parser/vlcopt.m3u
        {QStringLiteral("b630c1cca1375be28c19cb73"), {QStringLiteral("64b0bfd0202a0c01b3e75fb9"), QStringLiteral("2324e3eb6cb6c25760ade97d")}}, // m3u-fixtures/ipytv/iptv-org.m3u
        {QStringLiteral("a487ece188d2e0df24de3130"), {QStringLiteral("8974ec7300e074a218d37904"), QStringLiteral("0daea3cbaf23f07f01452ca2")}}, // m3u-fixtures/ipytv/m3u8.m3u
        {QStringLiteral("829094c3b57a4e88394d64e6"), {QStringLiteral("635314ed135c64bbd27cee32"), QStringLiteral("71e072dfa453ab0f47b08846")}}, // m3u-fixtures/ipytv/m3u_plus.m3u
        {QStringLiteral("bc16607b778cdfe96e7b9a88"), {QStringLiteral("a4a265c0bedf2a5d2af97197"), QStringLiteral("c051a54111204101ce8d1c16")}}, // m3u-fixtures/ipytv/m3u_plus_unencoded_logo.m3u
        {QStringLiteral("a05fa7c9e46a8796e6d28060"), {QStringLiteral("8220a9cd2b0161e310f15707"), QStringLiteral("8889b6bfc9a726c81ede779e")}}, // m3u/free-tv/playlist.m3u8
        {QStringLiteral("e8adbf4fd7d99d4df6098e17"), {QStringLiteral("8ad90e68e337b28b5c85ebc4"), QStringLiteral("c2d762bbc48e5d769a6732de")}}, // m3u/free-tv/playlist_france.m3u8
        {QStringLiteral("1af76404b4d4f24da59998ca"), {QStringLiteral("712ea572235f2d4a119e8e33"), QStringLiteral("3b17a23d33c99ed32c71445f")}}, // m3u/free-tv/playlist_germany.m3u8
        {QStringLiteral("99f32b1741cbd240e53b01b3"), {QStringLiteral("596c74c4aa784c919d998bc4"), QStringLiteral("7cac0eb09817675b865ece7c")}}, // m3u/iptv-org/all-streams.m3u
        {QStringLiteral("9d0f31e0956402d59667ac5e"), {QStringLiteral("ab385ab452fdb70d70539722"), QStringLiteral("260e9f226564158e23d239ef")}}, // m3u/iptv-org/cn.m3u
        {QStringLiteral("d7cbf3d31175c7d886497146"), {QStringLiteral("a035be8d9a6a1825f5e91fa0"), QStringLiteral("514c4660498a0957cab25938")}}, // m3u/iptv-org/de.m3u
        {QStringLiteral("5a110c2262649b19a259ef1e"), {QStringLiteral("11e5c504fbf142571e3fe2d0"), QStringLiteral("c21826642d046d35ee89ae73")}}, // m3u/iptv-org/fr.m3u
        {QStringLiteral("047313d3db7480c47376a824"), {QStringLiteral("a5fc176a6be50b368709f8d3"), QStringLiteral("92774c0efdd04120a608ee44")}}, // m3u/iptv-org/in.m3u
        {QStringLiteral("ad9fd6597d81ed948a775186"), {QStringLiteral("49871b6f3e6a2deff72cdc22"), QStringLiteral("4ed8a349899e9164459d2239")}}, // m3u/iptv-org/ru.m3u
        {QStringLiteral("7ff84544fc2fe779a1715f18"), {QStringLiteral("88fbdd6f7bd013e1de90f7ab"), QStringLiteral("70f0cab807a6191cec049587")}}, // m3u/iptv-org/uk.m3u
        {QStringLiteral("931f99639bf68ae880347bf6"), {QStringLiteral("aefa8688dfa379d6672637ee"), QStringLiteral("08ec47758fe0f8fb8229dec2")}}, // m3u/iptv-org/us.m3u
        {QStringLiteral("03dc4ef080d6e0dd4f060045"), {QStringLiteral("92bc21e4b4b6bf84dd37ff0e"), QStringLiteral("957263e8f67a8c5958bfa3a0")}}, // m3u/iptv-org/us_pluto.m3u
        {QStringLiteral("467804b50f0553ad19879b12"), {QStringLiteral("63206a55ae7395322f7a398a"), QStringLiteral("6ef80250d2096b93a1642796")}}, // xtream-samples/playiptv-example-data/example-playlist.m3u
    };
    return table;
}

} // namespace

// initTestCase fills the members once and the later slots read them. The same generated catalog
// exists in memory, for calls inside the program and the test server, and as files in the
// temporary folder, for the separate tool process.
class TstCatalogAtScale : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_utf8Path, m_latin1Path, m_cachePath;
    QByteArray m_utf8, m_latin1, m_cache;
    VynTestXtreamServer m_server;

    // Returns the full path, or an empty string when the file cannot be opened or is written
    // short. The file is closed on return, so another process can read it.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        return path;
    }

    // The tool as a separate process; the local server answers on this thread meanwhile.
    Run tool(const QStringList &args, const QByteArray &input = {})
    {
        QProcess p;
        p.start(QStringLiteral(VYN_TOOL_PATH), args);
        Run r;
        // The result still holds the code -1 here, which the callers see as a failure.
        if (!p.waitForStarted(10000))
            return r;
        p.write(input);
        // Closing the channel gives the tool its end of input; a command that reads standard input
        // to the end would wait without it.
        p.closeWriteChannel();
        QDeadlineTimer deadline(120000);
        while (p.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            // qWait runs the event loop, which feeds the tool its input and lets the test server
            // answer. A blocking wait for the end of the process would leave a refresh waiting for
            // a server on this same thread.
            QTest::qWait(5);
            r.out += p.readAllStandardOutput();
        }
        if (p.state() != QProcess::NotRunning) {
            // Past the deadline the tool is killed, and the code stays -1 with whatever output had
            // arrived.
            p.kill();
            p.waitForFinished(5000);
            return r;
        }
        // A crash has no meaningful exit code, so it is reported as -1.
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        // Collects what arrived between the last read in the loop and the end of the process.
        r.out += p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    // When recording, prints a line ready to be put in the table of expected digests. Otherwise a
    // failed QVERIFY2 marks the test as failed but returns from this helper alone, and the calling
    // test goes on.
    void check(const QString &name, const QByteArray &output)
    {
        const QString got = digest(output);
        if (recording()) {
            qInfo().noquote() << QStringLiteral("        {QStringLiteral(\"%1\"), QStringLiteral(\"%2\")},").arg(name, got);
            return;
        }
        const auto it = expectedDigests().constFind(name);
        // A name without an entry fails, so a new output cannot go uncompared by accident.
        QVERIFY2(it != expectedDigests().cend(), qPrintable(QStringLiteral("no digest for ") + name));
        QVERIFY2(got == *it, qPrintable(QStringLiteral("%1 changed: %2 instead of %3").arg(name, got, *it)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Each catalog has its own seed and count. Changing one of them changes the input digests
        // and those of the outputs made from them.
        m_utf8 = makeM3u(16001, 200'000);
        m_latin1 = makeLatin1M3u(16002, 30'000);
        m_cache = makeLiveCache(16003, 50'000);
        // The generators themselves: a change there would make every digest below meaningless.
        QVERIFY(m_utf8.size() > 40'000'000);
        check(QStringLiteral("input.m3u"), m_utf8);
        check(QStringLiteral("input.latin1.m3u"), m_latin1);
        check(QStringLiteral("input.live_cache"), m_cache);
        m_utf8Path = write(QStringLiteral("big.m3u"), m_utf8);
        m_latin1Path = write(QStringLiteral("latin1.m3u"), m_latin1);
        m_cachePath = write(QStringLiteral("vyn_live_cache.json"), m_cache);
        // An empty path means that write() failed; the tests below would otherwise run on files
        // that are not there.
        QVERIFY(!m_utf8Path.isEmpty() && !m_latin1Path.isEmpty() && !m_cachePath.isEmpty());
        QVERIFY(m_server.start());
    }

    void toolOutputs_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("input"); // "titles" for the generated titles on standard input
        // The tag of a row is also the name under which its digest is looked up.
        QTest::newRow("m3u utf8") << QStringList{"m3u", "big.m3u"} << QString();
        QTest::newRow("m3u latin1") << QStringList{"m3u", "latin1.m3u"} << QString();
        QTest::newRow("merge m3u utf8") << QStringList{"merge", "big.m3u"} << QString();
        QTest::newRow("merge m3u latin1") << QStringList{"merge", "latin1.m3u"} << QString();
        QTest::newRow("merge live cache") << QStringList{"merge", "vyn_live_cache.json"} << QString();
        QTest::newRow("identity") << QStringList{"identity"} << QStringLiteral("titles");
        QTest::newRow("score fr") << QStringList{"score"} << QStringLiteral("titles");
        QTest::newRow("score en") << QStringList{"score", "--lang", "en"} << QStringLiteral("titles");
    }
    void toolOutputs()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, input);
        // Completes the file name of the "m3u" and "merge" rows with the temporary folder.
        // "identity" has no second argument, and "score" is excluded by name: the last argument of
        // "score --lang en" is "en", which would otherwise become a path.
        if (args.size() > 1 && !args.last().startsWith(u'-') && args.first() != u"score")
            args.last() = m_dir.filePath(args.last());
        // The seed is fixed, so "identity" and both "score" rows read the same titles.
        const Run r = tool(args, input.isEmpty() ? QByteArray() : makeTitles(16004, 60'000));
        QCOMPARE(r.code, 0);
        // Catches a tool that exits with 0 and prints next to nothing, also while recording.
        QVERIFY(r.out.size() > 100'000);
        check(QString::fromLatin1(QTest::currentDataTag()), r.out);
    }

    // The counts of `m3u --stats` (its time varies).
    void m3uStats()
    {
        const Run r = tool({"m3u", "--stats", m_utf8Path});
        QCOMPARE(r.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out).object();
        // The two counts are taken out of the JSON and joined by a blank, which leaves the varying
        // time out of the digest. A missing member would read as 0 and change it.
        check(QStringLiteral("m3u stats counts"),
              QByteArray::number(o.value(u"channels").toInt()) + ' ' + QByteArray::number(o.value(u"categories").toInt()));
    }

    // What the pages and the refresh use inside the program: the parse of decoded text, the live
    // lists of a download with and without a charset, and the merged channels of a live cache.
    void inProcess()
    {
        // Goes through decoded UTF-16 text, while the tool is given the file's bytes.
        VynJsonWriter decoded;
        vynParseM3u(QString::fromUtf8(m_utf8)).writeJson(decoded);
        check(QStringLiteral("parse decoded text"), decoded.bytes());
        const VynM3uLiveLists utf8 = vynM3uLiveLists(m_utf8, "audio/x-mpegurl");
        // Categories and channels are joined by a line break, so one digest covers both lists.
        check(QStringLiteral("live lists utf8"), utf8.categories + '\n' + utf8.channels);
        const VynM3uLiveLists latin1 = vynM3uLiveLists(m_latin1, "audio/x-mpegurl; charset=ISO-8859-1");
        check(QStringLiteral("live lists latin1"), latin1.categories + '\n' + latin1.channels);
        const auto cache = vynDecodeLiveCache(m_cache);
        QVERIFY(cache.has_value());
        check(QStringLiteral("merged tv"), mergedText(vynMergedTv(*cache)));
        check(QStringLiteral("merged tv and radio"), mergedText(vynMergedTv(*cache, true)));
        // The live cache read straight into sources gives the same channels as the decoded object.
        const auto sources = vynLiveSourcesFromText(m_cache);
        QVERIFY(sources.has_value());
        // The same names as above are used on purpose: both ways of reading must match one digest,
        // which ties them to each other.
        check(QStringLiteral("merged tv"), mergedText(vynMergedTv(*sources)));
        check(QStringLiteral("merged tv and radio"), mergedText(vynMergedTv(*sources, true)));
    }

    // The refresh of an M3U playlist and of an Xtream account, and the live cache each leaves.
    void refresh_data()
    {
        QTest::addColumn<bool>("xtream");
        QTest::newRow("refresh m3u") << false;
        QTest::newRow("refresh xtream") << true;
    }
    void refresh()
    {
        QFETCH(bool, xtream);
        // The blank in the password gives it a plain and a percent-encoded form, and both are
        // looked for in the cache below.
        m_server.setAccount(QStringLiteral("tvuser"), QStringLiteral("tv pass"));
        // The server is set up alike for both rows; the arguments of the tool decide which part of
        // it is asked.
        m_server.setPlaylist(m_utf8);
        m_server.setCatalogBytes(QStringLiteral("get_live_streams"), makeXtreamStreams(16005, 50'000), "application/json");
        m_server.setCatalogBytes(QStringLiteral("get_live_categories"), makeXtreamCategories(16006), "application/json");
        // Films and series are served as empty lists, which keeps the output to the live channels.
        for (const char *action : {"get_vod_categories", "get_vod_streams", "get_series_categories", "get_series"})
            m_server.setCatalogBytes(QString::fromLatin1(action), "[]", "application/json");
        // The row "refresh m3u" gets the folder "refresh-m3u": each row starts from a data folder
        // of its own and cannot pick up the other's cache.
        const QString data = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QStringList args{"refresh", "--data-dir", data};
        if (xtream) {
            // The password is passed as the path of a file holding it, not as an argument.
            args << "--xtream" << m_server.base() << "--user" << "tvuser" << "--password-file" << write("pw", "tv pass");
        } else {
            args << "--m3u" << m_server.base() + QStringLiteral("/get.php?username=tvuser&password=tv%20pass&type=m3u_plus");
        }
        const Run r = tool(args);
        QCOMPARE(r.code, 0);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        check(tag + QStringLiteral(" output"), r.out);
        QFile cache(data + QStringLiteral("/vyn_live_cache.json"));
        QVERIFY(cache.open(QIODevice::ReadOnly));
        const QByteArray bytes = cache.readAll();
        // Tested on the bytes as they are on disk, before stableCache changes them.
        QVERIFY(!bytes.contains("tv pass") && !bytes.contains("tv%20pass"));
        const QByteArray stable = stableCache(bytes, m_server.base());
        check(tag + QStringLiteral(" cache"), stable);
        // The same cache merged as the live page merges it.
        const auto object = vynDecodeLiveCache(stable);
        QVERIFY(object.has_value());
        check(tag + QStringLiteral(" cache merged"), mergedText(vynMergedTv(*object, true)));
        const auto sources = vynLiveSourcesFromText(stable);
        QVERIFY(sources.has_value());
        check(tag + QStringLiteral(" cache merged"), mergedText(vynMergedTv(*sources, true)));
    }

    // The real playlists of the shared data folder, when it is there.
    void realPlaylists()
    {
        const QString root = QStringLiteral(VYN_SHARED_DIR "/realdata");
        if (!QFileInfo::exists(root))
            QSKIP("no shared real data on this machine");
        QDirIterator it(root, {QStringLiteral("*.m3u"), QStringLiteral("*.m3u8")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        // The order in which a directory is walked is not fixed; sorting keeps the recorded lines
        // in the same order from run to run.
        files.sort();
        int compared = 0;
        for (const QString &path : std::as_const(files)) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString input = digest(f.readAll());
            // Both commands run before the digest is looked up, so even a playlist without an
            // entry must be read with exit code 0.
            const Run m3u = tool({"m3u", path});
            const Run merge = tool({"merge", path});
            QCOMPARE(m3u.code, 0);
            QCOMPARE(merge.code, 0);
            const QString name = QDir(root).relativeFilePath(path);
            if (recording()) {
                qInfo().noquote() << QStringLiteral("        {QStringLiteral(\"%1\"), {QStringLiteral(\"%2\"), QStringLiteral(\"%3\")}}, // %4")
                                         .arg(input, digest(m3u.out), digest(merge.out), name);
                continue;
            }
            // A playlist that changed or arrived since the digests were taken is not compared.
            const auto expected = expectedRealDigests().constFind(input);
            if (expected == expectedRealDigests().cend()) {
                qWarning("%s: no digest for this version of the file", qPrintable(name));
                continue;
            }
            QVERIFY2(digest(m3u.out) == expected->first, qPrintable(name + QStringLiteral(": m3u output changed")));
            QVERIFY2(digest(merge.out) == expected->second, qPrintable(name + QStringLiteral(": merge output changed")));
            ++compared;
        }
        // Fails when the folder is there but not one file matched an entry, which would otherwise
        // pass without a comparison.
        if (!recording())
            QVERIFY2(compared > 0, "none of the real playlists has a digest");
    }
};

// Gives the test an event loop, which the process and the server need, without a display. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstCatalogAtScale)
#include "tst_catalog_at_scale.moc"
