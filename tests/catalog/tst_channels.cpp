// Channel name clean-up, announced height, source JSON, grouping key, "tv:" id, merge.
#include "vyn_channels.h"
#include "vyn_json_writer.h"
#include "vyn_m3u.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

namespace {
// Checks how raw channel sources become merged channels. A name is stripped of country prefix,
// server marker and quality words; the lower-cased result starts a grouping key, a JSON array in
// text form that also holds either the url or details such as region and group. The key's hash
// gives the channel id, and the merge puts sources with equal keys together in input order. Tables
// fed to the data-driven slots pin the single steps, and the later tests run the whole path,
// ending with a large generated list compared against grouping by key. The helpers build sources
// from a few texts.
VynChannelSource src(const QString &name, const QString &url, const QString &group = {}, const QString &tvgId = {},
                     const QString &country = {}, const QString &icon = {}, const QString &language = {})
{
    VynChannelSource s;
    // The url doubles as stream id and the group as category id, so one argument sets both fields.
    // Expected values further down rely on it: the round trip writes "G" as category_id, and
    // mergeRules finds "G1" among the category ids.
    s.streamId = url;
    s.url = url;
    s.name = name;
    s.groupTitle = group;
    s.tvgId = tvgId;
    s.country = country;
    s.streamIcon = icon;
    s.language = language;
    s.categoryId = group;
    return s;
}
QString keyOf(const VynChannelSource &s)
{
    return vynChannelKey(s);
}
} // namespace

class TestChannels : public QObject
{
    Q_OBJECT

private slots:
    void channelName_data();
    void channelName();
    void announcedHeight_data();
    void announcedHeight();
    void sourceAnnouncedHeightUsesQualityLabel();
    void fromJson_data();
    void fromJson();
    void jsonFormRoundTrip();
    void writerKeepsNumbers_data();
    void writerKeepsNumbers();
    void m3uChannelReadsLikeItsMap();
    void key_data();
    void key();
    void loneSurrogateInKey();
    void tf1Example();
    void mergeRules();
    void mergedSourcesShareTheInput();
    void largeMergeMatchesKeyByKey_data();
    void largeMergeMatchesKeyByKey();

    // Why the rules are hand-written: QRegularExpression's \s misses the no-break space, so
    // `full\s*hd` would leave "Full HD" (with U+00A0) in the name; JavaScript removes it.
    void qregularexpressionWouldDiffer();
};

// Prefixes and markers are recognised by their separators and brackets, so they have to be found
// before those characters turn into blanks. The rows show both outcomes: the recognised part
// vanishes whole, the unrecognised one loses its punctuation and keeps its words.
void TestChannels::channelName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clean");
    QTest::newRow("country prefix, quality, server marker") << "UK | BBC One FHD [server 3]" << "BBC One";
    // The quality word goes first and leaves "()", which becomes blanks and is trimmed; the plus
    // sign is no bracket and stays.
    QTest::newRow("bracketed quality word") << "Canal+ (HEVC)" << "Canal+";
    QTest::newRow("colon prefix") << "FR: TF1 HD" << "TF1";
    QTest::newRow("prefix any case, blanks") << "france  :  M6" << "M6";
    QTest::newRow("usa before us") << "USA | CNN" << "CNN";
    QTest::newRow("prefix needs a separator") << "FR TF1" << "FR TF1";
    // ES2 is not a known country, so nothing is cut. The bar is then replaced by a blank like any
    // other bar.
    QTest::newRow("unknown prefix kept") << "ES2 | X" << "ES2 X";
    // After "FR | " is cut the rest is not examined again for a prefix, so UK survives as a word.
    QTest::newRow("only first prefix removed") << "FR | UK | X" << "UK X";
    QTest::newRow("source marker") << "TF1 (source 2)" << "TF1";
    QTest::newRow("serveur marker any case") << "TF1 [SERVEUR B1]" << "TF1";
    // A marker is the word, a blank, then a label of at least one character before the closing
    // bracket. Without them the brackets alone are removed and "source" stays. The next two rows
    // find the edge: one blank leaves nothing for the label, while with two the second blank
    // serves as the label.
    QTest::newRow("marker needs a blank and a label") << "TF1 (source)" << "TF1 source";
    QTest::newRow("marker with one blank only") << "TF1 (source )" << "TF1 source";
    QTest::newRow("marker with two blanks") << "TF1 (source  )" << "TF1";
    // The closing bracket need not be of the same kind as the opening one.
    QTest::newRow("marker closes with other bracket") << "TF1 [server 1)" << "TF1";
    QTest::newRow("quality words everywhere") << "4K TF1 1080p UHD h265" << "TF1";
    QTest::newRow("full hd across blanks") << "M6 Full  HD" << "M6";
    QTest::newRow("full hd across no-break space") << QString::fromUtf8("M6 Full\u00a0HD") << "M6";
    // Digits and the underscore count as word characters. The 1 before HD, the c after SD and the
    // _ after HD each deny a boundary, so none of the three is a quality word.
    QTest::newRow("word boundaries are ASCII") << "TF1HD SDcard HD_1" << "TF1HD SDcard HD_1";
    // É is outside ASCII and so no word character: a boundary lies between É and H, and HD is
    // removed.
    QTest::newRow("accented letter is a boundary") << QString::fromUtf8("ÉHD TV") << QString::fromUtf8("É TV");
    // The words removed from names and those read as a height are separate lists: 4320p stays in
    // the name here, yet vynAnnouncedHeight turns it into 4320. A change to one list does not
    // carry over to the other.
    QTest::newRow("4320 is no quality word here") << "X 4320p 8K" << "X 4320p";
    QTest::newRow("brackets and bars become blanks") << "A [B] (C) | D" << "A B C D";
    QTest::newRow("blanks collapsed and trimmed") << QString::fromUtf8("\u00a0 A \t B \u3000") << "A B";
    QTest::newRow("empty") << "" << "";
}

void TestChannels::channelName()
{
    QFETCH(QString, name);
    QTEST(vynChannelName(name), "clean");
}

// Heights are looked for in a fixed order, not by position in the text, and the first hit decides.
// "Full HD" also contains the word HD, so 1080 has to be tried before 720.
void TestChannels::announcedHeight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::newRow("full hd") << "Full HD" << 1080;
    QTest::newRow("hd alone") << "TF1 HD" << 720;
    QTest::newRow("uhd 4k") << "UHD 4K" << 2160;
    QTest::newRow("8k") << "8K" << 4320;
    QTest::newRow("4320p") << "x 4320p" << 4320;
    QTest::newRow("none") << "TF1" << 0;
    // SD alone means 576, but 480p beside it wins, so the order is not simply from tallest to
    // lowest: 480 must be tried before SD.
    QTest::newRow("sd and 480p gives 480") << "SD 480p" << 480;
    QTest::newRow("576") << "576p" << 576;
    QTest::newRow("sd") << "sd" << 576;
    QTest::newRow("fhd and hd") << "HD FHD" << 1080;
    QTest::newRow("1080 without p") << "1080" << 1080;
    // The V after HD and the x after 720p continue the word, so neither counts and the height is
    // 0.
    QTest::newRow("inside a word") << "HDTV 720px" << 0;
    QTest::newRow("fullhd glued") << "FULLHD" << 1080;
    // A dash is no blank, so "full hd" does not match across it. It is still a word boundary,
    // which leaves HD alone: 720.
    QTest::newRow("full and hd apart by a dash") << "full-hd" << 720;
}

void TestChannels::announcedHeight()
{
    QFETCH(QString, text);
    QTEST(vynAnnouncedHeight(text), "height");
}

void TestChannels::sourceAnnouncedHeightUsesQualityLabel()
{
    VynChannelSource s = src("TF1", "http://s/1");
    // The name "TF1" announces no height, so 1080 can come from the label alone.
    s.qualityLabel = "TF1 FHD";
    QCOMPARE(s.announcedHeight(), 1080);
}

void TestChannels::fromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected"); // the ten fields joined by '|'
    // Expected texts hold ten fields and so nine bars, empty fields included. Here 1234 is the
    // stream id, A the name, Sport the group and 7 the category id. The numeric 7 must become text
    // before the lookup, since the table is keyed by strings.
    QTest::newRow("numbers become text") << QByteArray("{\"stream_id\":1234,\"name\":\"A\",\"category_id\":7,\"num\":1}")
                                         << "1234||A||Sport||||7|";
    QTest::newRow("epg_channel_id when no tvg_id") << QByteArray("{\"epg_channel_id\":\"tf1.fr\",\"tvg_country\":\"FR\"}")
                                                   << "|||tf1.fr||FR||||";
    QTest::newRow("tvg_id wins") << QByteArray("{\"tvg_id\":\"a\",\"epg_channel_id\":\"b\"}") << "|||a||||||";
    // A JSON null counts like a missing member, so the second name is still consulted.
    QTest::newRow("null tvg_id uses alternative") << QByteArray("{\"tvg_id\":null,\"epg_channel_id\":\"b\"}") << "|||b||||||";
    // The category table fills the group only when the entry brings none of its own; the category
    // id is kept in either case.
    QTest::newRow("group_title wins over table") << QByteArray("{\"group_title\":\"G\",\"category_id\":\"7\"}") << "||||G||||7|";
    QTest::newRow("unknown category") << QByteArray("{\"category_id\":\"99\"}") << "||||||||99|";
    QTest::newRow("display_name is the quality label") << QByteArray("{\"display_name\":\"TF1 HD\"}") << "|||||||||TF1 HD";
    // Whole numbers are written without a fraction, but 12.5 must not be cut to 12.
    QTest::newRow("double keeps its fraction") << QByteArray("{\"stream_id\":12.5}") << "12.5|||||||||";
    QTest::newRow("booleans") << QByteArray("{\"stream_id\":true}") << "true|||||||||";
}

void TestChannels::fromJson()
{
    QFETCH(QByteArray, json);
    // One known category is enough to tell the three cases apart: found (7), unknown (99) and
    // overruled by group_title.
    const QHash<QString, QString> names{{"7", "Sport"}};
    const VynChannelSource s = VynChannelSource::fromJson(QJsonDocument::fromJson(json).object(), names);
    // The order of this list is the order of the fields in the expected column; a field added here
    // shifts each row's text.
    const QString joined = QStringList{s.streamId, s.url, s.name, s.tvgId, s.groupTitle, s.country, s.streamIcon,
                                       s.language, s.categoryId, s.qualityLabel}.join(u'|');
    QTEST(joined, "expected");
}

void TestChannels::jsonFormRoundTrip()
{
    VynChannelSource s = src("Name \"q\"", "http://s/1", "G", "t", "FR", "http://l", "fr");
    s.qualityLabel = "HD";
    VynJsonWriter w;
    s.writeJson(w);
    // Comparing bytes fixes the member order and the escaping of the quotes, which a comparison of
    // parsed objects would not notice.
    QCOMPARE(w.bytes(), QByteArray("{\"stream_id\":\"http://s/1\",\"url\":\"http://s/1\",\"name\":\"Name \\\"q\\\"\",\"tvg_id\":\"t\",\"group_title\":\"G\",\"country\":\"FR\",\"stream_icon\":\"http://l\",\"language\":\"fr\",\"category_id\":\"G\",\"quality_label\":\"HD\"}"));
    QCOMPARE(VynChannelSource::fromJson(s.toJson()), s);
    // The two ways back differ: the line above reads the object built by toJson(), this one parses
    // the written bytes. Both must restore the same source, so the two writers have to stay in
    // step.
    QCOMPARE(VynChannelSource::fromJson(QJsonDocument::fromJson(w.bytes()).object()), s);
}

// A value written by the JSON writer reads back as QJsonDocument read it: integers it holds exactly
// (up to 64 bits) stay exact, as the live cache keeps a server's stream objects whole.
void TestChannels::writerKeepsNumbers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("past 2^53") << QByteArray("[1212345678234567890,9007199254740993]");
    QTest::newRow("64-bit ends") << QByteArray("[9223372036854775807,-9223372036854775808]");
    QTest::newRow("small and fractions") << QByteArray("[0,-1,1.5,-0.25,1e-300]");
    QTest::newRow("beyond 64 bits") << QByteArray("[1e20,12345678901234567890,-1e300]");
    QTest::newRow("in a stream object") << QByteArray("[{\"stream_id\":7,\"added\":1700000000123456789}]");
}

void TestChannels::writerKeepsNumbers()
{
    QFETCH(QByteArray, json);
    const QJsonDocument read = QJsonDocument::fromJson(json);
    QVERIFY(read.isArray());
    VynJsonWriter w;
    w.value(QJsonValue(read.array()));
    QCOMPARE(QJsonDocument::fromJson(w.bytes()), read);
}

void TestChannels::m3uChannelReadsLikeItsMap()
{
    // Each attribute has a value of its own, and tvg-name (N) differs from the title after the
    // comma (D), so a swapped field or another choice of name between the two readers would show.
    const VynM3uPlaylist p = vynParseM3u(u"#EXTINF:-1 tvg-id=\"i\" tvg-name=\"N\" tvg-logo=\"L\" tvg-country=\"C\" tvg-language=\"La\" group-title=\"G\",D\nhttp://s/1");
    QCOMPARE(VynChannelSource::fromM3u(p.channel(0)), VynChannelSource::fromJson(p.channel(0).toJson()));
}

// The key has three shapes. "single" is followed by the url; "meta" by region, group, logo and
// language; "epg" by guide id, region, group and language. All start with the cleaned name in
// lower case. Since ids are hashed from this text, a changed position, spelling or escape gives
// channels new ids.
void TestChannels::key_data()
{
    QTest::addColumn<VynChannelSource>("source");
    QTest::addColumn<QString>("key");
    QTest::newRow("TF1 in group France") << src("FR: TF1 HD", "http://s/1", "France")
                                        << "[\"tf1\",\"meta\",\"fr\",\"france\",\"\",\"\"]";
    // A country prefix in the name is not enough to merge on: without group and guide id the url
    // goes into the key, and the source stays by itself.
    QTest::newRow("no group, no epg: single") << src("FR: TF1 HD", "http://s/1") << "[\"tf1\",\"single\",\"http://s/1\"]";
    QTest::newRow("epg id") << src("TF1", "http://s/1", "Sport", "TF1.fr", "", "", " French  TV ")
                            << "[\"tf1\",\"epg\",\"tf1.fr\",\"\",\"sport\",\"french tv\"]";
    // The text "NULL" in any case is no guide id, and the group Sport alone does not make a "meta"
    // key, so the url decides. The next row adds a logo to the same group and does get "meta".
    QTest::newRow("epg null counts as absent") << src("TF1", "http://s/1", "Sport", "NULL")
                                               << "[\"tf1\",\"single\",\"http://s/1\"]";
    QTest::newRow("epg unknown, logo makes meta") << src("TF1", "http://s/1", "Sport", "Unknown", "", "http://l/1.png")
                                                  << "[\"tf1\",\"meta\",\"\",\"sport\",\"http://l/1.png\",\"\"]";
    QTest::newRow("region from group prefix") << src("TF1", "http://s/1", "FR | Sport") << "[\"tf1\",\"meta\",\"fr\",\"sport\",\"\",\"\"]";
    // The group is cleaned like a name, so "France HD" and "France" give the same key, and the
    // region is read from it.
    QTest::newRow("group HD folds") << src("TF1", "http://s/1", "France HD") << "[\"tf1\",\"meta\",\"fr\",\"france\",\"\",\"\"]";
    QTest::newRow("country field not in table stays") << src("Rai 1", "http://s/1", "Italia", "", " Italia ")
                                                     << "[\"rai 1\",\"meta\",\"italia\",\"italia\",\"\",\"\"]";
    // The name says UK and the country field says France. The field supplies the region, and the
    // url is added at the end, so sources at different addresses cannot merge on contradictory
    // data.
    QTest::newRow("conflict appends url") << src("UK: BBC", "http://s/1", "News", "", "France")
                                          << "[\"bbc\",\"meta\",\"fr\",\"news\",\"\",\"\",\"http://s/1\"]";
    // The prefix UK and the code gb mean the same region and both become "gb", so no url is added.
    QTest::newRow("same country no conflict") << src("UK: BBC", "http://s/1", "News", "", "gb")
                                              << "[\"bbc\",\"meta\",\"gb\",\"news\",\"\",\"\"]";
    // Quotes and backslashes are escaped, the slash is not; a tab takes its short form, and other
    // control characters take four lower-case hex digits.
    QTest::newRow("escaping") << src("A\"\\/\x01", "http://s/\t1\x1f") << QString::fromUtf8("[\"a\\\"\\\\/\\u0001\",\"single\",\"http://s/\\t1\\u001f\"]");
    QTest::newRow("non-ASCII as is") << src(QString::fromUtf8("Téva"), "http://s/1") << QString::fromUtf8("[\"téva\",\"single\",\"http://s/1\"]");
    // An empty key means "no channel"; the merge drops such sources.
    QTest::newRow("empty url has no key") << src("TF1", "") << "";
}

void TestChannels::key()
{
    QFETCH(VynChannelSource, source);
    QTEST(keyOf(source), "key");
}

void TestChannels::loneSurrogateInKey()
{
    QString name = QStringLiteral("a");
    // Half of a surrogate pair cannot be encoded in UTF-8, and the id is hashed from the key's
    // UTF-8 bytes. Writing it as an escape keeps the key plain text that encodes without loss.
    name.append(QChar(0xD800));
    const QString key = keyOf(src(name, "http://s/1"));
    QCOMPARE(key, QStringLiteral("[\"a\\ud800\",\"single\",\"http://s/1\"]"));
}

void TestChannels::tf1Example()
{
    // Three streams, group France, no logo, no language: one channel.
    const QList<VynChannelSource> in{src("FR: TF1 HD", "http://s/1", "France"), src("FR: TF1 FHD", "http://s/2", "France"),
                                     src("FR: TF1 (source 2)", "http://s/3", "France")};
    const QList<VynMergedChannel> out = vynMergeChannels(in);
    QCOMPARE(out.size(), 1);
    // The literal id guards the whole chain at once: name clean-up, key layout and hash. It
    // changes when any of them does.
    QCOMPARE(out[0].id, QStringLiteral("tv:9f4863770cd8ae928e18f986"));
    QCOMPARE(out[0].name, QStringLiteral("TF1"));
    QCOMPARE(out[0].sources, in);
    QCOMPARE(vynChannelKey(in[0]), QStringLiteral("[\"tf1\",\"meta\",\"fr\",\"france\",\"\",\"\"]"));
    // Hashing the literal key separates the causes: if this passes and the id above fails, the key
    // changed and not the hash.
    QCOMPARE(vynChannelIdForKey(QStringLiteral("[\"tf1\",\"meta\",\"fr\",\"france\",\"\",\"\"]")), QStringLiteral("tv:9f4863770cd8ae928e18f986"));
    // The same three without group stay three channels.
    QList<VynChannelSource> bare = in;
    // The loop changes a copy: the non-const access detaches "bare" from "in". Without a group
    // each key falls back to its own url, hence three channels.
    for (auto &s : bare)
        s.groupTitle.clear();
    QCOMPARE(vynMergeChannels(bare).size(), 3);
}

void TestChannels::mergeRules()
{
    // Same EPG id, groups Sport and Cinéma: two channels.
    QCOMPARE(vynMergeChannels({src("X", "http://s/1", "Sport", "x.fr"), src("X", "http://s/2", QString::fromUtf8("Cinéma"), "x.fr")}).size(), 2);
    // Country field France against prefix UK: never merged, even with itself twice.
    const auto conflict = vynMergeChannels({src("UK: BBC", "http://s/1", "News", "", "France"),
                                            src("UK: BBC", "http://s/2", "News", "", "France")});
    // Each key ends with its own url, s/1 and s/2, so they differ although all other parts agree.
    QCOMPARE(conflict.size(), 2);
    // Empty urls dropped; only such sources: no channel.
    QCOMPARE(vynMergeChannels({src("A", ""), src("B", "")}).size(), 0);
    // Order of first appearance, sources in input order, category ids of all sources.
    const auto merged = vynMergeChannels({src("A", "http://s/1", "G1", "a"), src("B", "http://s/2", "G1", "b"),
                                          src("A HD", "http://s/3", "G1", "a")});
    QCOMPARE(merged.size(), 2);
    QCOMPARE(merged[0].sources.size(), 2);
    // The cleaned name of "A HD" is "A", so the third source joins the first across the unrelated
    // B between them.
    QCOMPARE(merged[0].sources[1].url, QStringLiteral("http://s/3"));
    QCOMPARE(merged[1].name, QStringLiteral("B"));
    VynChannelSource other = src("A", "http://s/4", "G1", "a");
    other.categoryId = "9";
    // The category id is no part of the key: two sources with different ids still merge, and the
    // channel reports both in source order.
    QCOMPARE(vynMergeChannels({src("A", "http://s/1", "G1", "a"), other}).first().categoryIds(), (QStringList{"G1", "9"}));
    // Stable ids: same input, same ids; the id is SHA-256 of the key text.
    const auto again = vynMergeChannels({src("A", "http://s/1", "G1", "a")});
    const QByteArray digest = QCryptographicHash::hash(vynChannelKey(src("A", "http://s/1", "G1", "a")).toUtf8(), QCryptographicHash::Sha256).toHex();
    // The id takes the first 24 hex digits, that is 12 of the hash's 32 bytes.
    QCOMPARE(again.first().id, QStringLiteral("tv:") + QString::fromLatin1(digest.left(24)));
    // Here the channel has one source and there it had two; the id depends on the key, not on how
    // many sources share it.
    QCOMPARE(again.first().id, merged.first().id);
    // The input list is not changed (values), and a renamed channel changes its id.
    QVERIFY(vynMergeChannels({src("A2", "http://s/1", "G1", "a")}).first().id != again.first().id);
}

void TestChannels::mergedSourcesShareTheInput()
{
    // Two channels interleaved: each one's sources are positions into the list both share.
    const QList<VynChannelSource> in{src("A", "http://s/1", "G", "a"), src("B", "http://s/2", "G", "b"),
                                     src("A HD", "http://s/3", "G", "a"), src("", "", "G"), src("B", "http://s/5", "G", "b"),
                                     src("A FHD", "http://s/6", "G", "a")};
    const QList<VynMergedChannel> shared = vynMergeChannels(in);
    QCOMPARE(shared.size(), 2);
    const VynChannelSources &a = shared[0].sources;
    // Positions 0, 2 and 5 of the input make up channel A. The source at 3 has no url and belongs
    // to no channel, but it still takes up a position, so those after it are not renumbered.
    QCOMPARE(a.toList(), (QList<VynChannelSource>{in[0], in[2], in[5]}));
    QCOMPARE(a.last().url, QStringLiteral("http://s/6"));
    QStringList urls;
    for (const VynChannelSource &s : a)
        urls << s.url;
    QCOMPARE(urls, (QStringList{"http://s/1", "http://s/3", "http://s/6"}));
    // The distance counts within the channel, not within the shared list: "A HD" is at 1 here and
    // at 2 in the input.
    QCOMPARE(std::find_if(a.begin(), a.end(), [](const VynChannelSource &s) { return s.name == u"A HD"; }) - a.begin(), 1);
    QCOMPARE(shared[1].sources.toList(), (QList<VynChannelSource>{in[1], in[4]}));

    // Given up instead of shared: the same channels.
    const QList<VynMergedChannel> moved = vynMergeChannels(QList<VynChannelSource>(in));
    QCOMPARE(moved.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        QCOMPARE(moved[i].id, shared[i].id);
        QVERIFY(moved[i].sources == shared[i].sources);
    }

    // Appending to one channel's list touches neither its sibling, nor a copy, nor the caller's list.
    VynMergedChannel grown = shared[0];
    grown.sources << src("A", "http://s/7", "G", "a");
    QCOMPARE(grown.sources.size(), 4);
    QCOMPARE(grown.sources[2].url, QStringLiteral("http://s/6"));
    QCOMPARE(grown.sources[3].url, QStringLiteral("http://s/7"));
    QCOMPARE(shared[0].sources.size(), 3);
    QCOMPARE(shared[1].sources.toList(), (QList<VynChannelSource>{in[1], in[4]}));
    QCOMPARE(in.size(), 6);
    QVERIFY(!(grown.sources == shared[0].sources));

    // A compacted list holds copies of the texts, not the merged list's.
    const VynChannelSources own = shared[0].sources.compacted();
    QVERIFY(own == shared[0].sources);
    // Comparing buffer addresses shows that the texts were really copied; equal content alone
    // would not. Position 1 of the channel is position 2 of the input.
    QVERIFY(own[1].url.constData() != in[2].url.constData());
    QVERIFY(own[1].name.constData() != in[2].name.constData());
}

void TestChannels::largeMergeMatchesKeyByKey_data()
{
    // Channel numbers are drawn below size / 3, so both rows average three sources a channel: 200
    // possible channels for 600 sources, 15000 for 45000.
    QTest::addColumn<int>("size");
    QTest::newRow("small list, one thread") << 600;
    QTest::newRow("large list, keys on two threads") << 45000;
}

void TestChannels::largeMergeMatchesKeyByKey()
{
    // Channels whose sources lie on both sides of the middle of the list, groups and countries that
    // repeat, sources without url: the merge must equal grouping by each source's own key.
    QFETCH(int, size);
    QList<VynChannelSource> in;
    in.reserve(size);
    // A fixed seed gives the same list on each run of a build. The expectation is computed from
    // the list itself, so other draws would be valid as well.
    quint32 seed = 16;
    auto next = [&seed](quint32 n) {
        seed = seed * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after few steps, so they are shifted out
        // before the remainder is taken. n must not be 0.
        return (seed >> 8) % n;
    };
    const char *const countries[] = {"", "France", "uk", "BE"};
    const char *const prefixes[] = {"", "FR: ", "UK | ", "be:"};
    for (int i = 0; i < size; ++i) {
        const quint32 channel = next(quint32(size / 3));
        // One name in eight draws a prefix, and a quarter of those draw the empty one. Group and
        // country follow from the channel number, while prefix, guide id and logo vary, so some
        // sources of a number match and others get a key of their own, including prefix and
        // country conflicts.
        const QString name = QString::fromLatin1(prefixes[next(8) ? 0 : next(4)]) + QStringLiteral("Chaîne %1").arg(channel)
            + (next(2) ? QStringLiteral(" HD") : QString());
        // About one source in fifty has no url and must be missing from both results.
        const QString url = next(50) ? QStringLiteral("http://s/%1").arg(i) : QString();
        in << src(name, url, QStringLiteral("Groupe %1").arg(channel % 40), next(5) ? QStringLiteral("c%1.fr").arg(channel) : QString(),
                  QString::fromLatin1(countries[channel % 4]), next(4) ? QStringLiteral("http://i/%1.png").arg(channel) : QString());
    }
    // A hash has no order of its own, so this list records the keys by first appearance, the order
    // the merged channels must have.
    QList<QString> order;
    QHash<QString, QList<VynChannelSource>> byKey;
    for (const VynChannelSource &s : std::as_const(in)) {
        const QString key = vynChannelKey(s);
        if (key.isEmpty())
            continue;
        // The check has to come before the append below: operator[] creates the entry, after which
        // the key would look known already.
        if (!byKey.contains(key))
            order << key;
        byKey[key] << s;
    }
    const QList<VynMergedChannel> merged = vynMergeChannels(in);
    QCOMPARE(merged.size(), order.size());
    // Guards against an empty success: if nothing merged, each channel would trivially match its
    // one source. The limits are 450 channels for 600 sources and 33750 for 45000.
    QVERIFY2(merged.size() < size * 3 / 4, qPrintable(QString::number(merged.size()))); // sources did merge
    for (qsizetype i = 0; i < merged.size(); ++i) {
        const QList<VynChannelSource> &expected = byKey[order[i]];
        QCOMPARE(merged[i].id, vynChannelIdForKey(order[i]));
        // The channel takes its name from its first source, after clean-up.
        QCOMPARE(merged[i].name, vynChannelName(expected.first().name));
        QVERIFY2(merged[i].sources.toList() == expected, qPrintable(order[i]));
    }
}

void TestChannels::qregularexpressionWouldDiffer()
{
    const QString name = QString::fromUtf8("M6 Full\u00a0HD");
    const QRegularExpression pcre(QStringLiteral("\\b(?:full\\s*hd|hd)\\b"), QRegularExpression::CaseInsensitiveOption);
    // Since \s does not match U+00A0, the pattern falls back to plain "hd" and "Full" remains;
    // simplified() then trims the no-break space.
    QCOMPARE(QString(name).replace(pcre, QStringLiteral(" ")).simplified(), QStringLiteral("M6 Full"));
    QCOMPARE(vynChannelName(name), QStringLiteral("M6"));
    // With Unicode properties, PCRE2 treats É as a word character: no boundary before HD.
    const QRegularExpression ucp(QStringLiteral("\\bhd\\b"), QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY(!ucp.match(QString::fromUtf8("ÉHD")).hasMatch());
    // The hand-written reader sees É as a boundary and finds HD, where the pattern above does not.
    QCOMPARE(vynAnnouncedHeight(QString::fromUtf8("ÉHD")), 720);
    // ...and folds the Kelvin sign onto k, which JavaScript's i flag never does.
    const QString kelvin = QString::fromUtf8("TF1 4\u212A");
    const QRegularExpression ucp4k(QStringLiteral("\\b4k\\b"), QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY(ucp4k.match(kelvin).hasMatch());
    // The name keeps the Kelvin sign, as 4 followed by U+212A is not the quality word 4K; the
    // height is 0 for the same reason.
    QCOMPARE(vynChannelName(kelvin), kelvin);
    QCOMPARE(vynAnnouncedHeight(kelvin), 0);
}

QTEST_GUILESS_MAIN(TestChannels)
#include "tst_channels.moc"
