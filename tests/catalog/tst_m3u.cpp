// The M3U parser, its attribute lookup and display title, the byte entry points, and the
// response text rule that decides how a playlist's bytes become text.
#include "vyn_error.h"
#include "vyn_json_writer.h"
#include "vyn_m3u.h"
#include "vyn_response_text.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

namespace {
// One channel as "name|display|group|url|logo|id|country|language".
QString flat(const VynM3uChannel &c)
{
    return QStringList{c.name, c.displayName, c.groupTitle, c.url, c.streamIcon, c.tvgId, c.country, c.language}.join(u'|');
}
// Keeps playlist order, so comparing two of these lists checks the order of the channels as well
// as their fields.
QStringList flatAll(const VynM3uPlaylist &p)
{
    QStringList out;
    for (const auto &c : p.channels())
        out << flat(c);
    return out;
}
} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus "_data", and a failing
// QCOMPARE, QVERIFY or QTEST returns from the slot at once. The one state shared between tests is
// the process-wide switch set by vynM3uUsePortableScan, so a test that turns it on has to turn it
// off before it checks anything.
class TestM3u : public QObject
{
    Q_OBJECT

private slots:
    void attribute_data();
    void attribute();
    void displayTitle_data();
    void displayTitle();
    void parse_data();
    void parse();
    void latin1EntryPoint();
    void largePlaylist();
    // The vector byte scan and the portable one give what the decoded text gives.
    void byteScansAgree_data();
    void byteScansAgree();
    void jsonInPartOrder();

    // The parsed strings are ordinary QStrings even though they share blocks.
    void stringsBehaveNormally();
    void responseText_data();
    void responseText();
    void bodyEntryPointFollowsTheRule();

    // Why the attribute lookup is not a QRegularExpression: PCRE2's \s misses the no-break space.
    void qregularexpressionWouldDiffer();
};

// The rows describe a search for a blank, the name in any case, optional blanks around "=", then a
// value in matching quotes. A missing attribute and an empty one both expect "", and QString
// compares null and empty as equal, so these rows do not tell the two apart.
void TestM3u::attribute_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("double quotes") << "#EXTINF:-1 tvg-id=\"tf1.fr\",TF1" << "tvg-id" << "tf1.fr";
    QTest::newRow("single quotes") << "#EXTINF:-1 tvg-id='tf1.fr',TF1" << "tvg-id" << "tf1.fr";
    QTest::newRow("unquoted not found") << "#EXTINF:-1 tvg-id=tf1.fr,TF1" << "tvg-id" << "";
    QTest::newRow("name in capitals") << "#EXTINF:-1 TVG-ID=\"x\",T" << "tvg-id" << "x";
    QTest::newRow("blanks around equals") << "#EXTINF:-1 tvg-id \t=  \"x\",T" << "tvg-id" << "x";
    // The character before the name is a comma, not a blank, so the name does not start a match.
    // The next row does the same with a closing quote.
    QTest::newRow("not preceded by a blank") << "#EXTINF:-1,tvg-id=\"x\"" << "tvg-id" << "";
    QTest::newRow("glued to previous value") << "#EXTINF:-1 a=\"b\"tvg-id=\"x\",T" << "tvg-id" << "";
    QTest::newRow("first match wins") << "#EXTINF:-1 tvg-id=\"a\" tvg-id=\"b\",T" << "tvg-id" << "a";
    QTest::newRow("other quote inside") << "#EXTINF:-1 tvg-name=\"L'Équipe\",T" << "tvg-name" << "L'Équipe";
    // The value ends at the first quote of the kind that opened it. Running on to the last one
    // would give: a" x="b.
    QTest::newRow("shortest value") << "#EXTINF:-1 tvg-name=\"a\" x=\"b\",T" << "tvg-name" << "a";
    QTest::newRow("empty value") << "#EXTINF:-1 tvg-name=\"\",T" << "tvg-name" << "";
    // The double quote after the first name has no partner, so that candidate fails. The search
    // goes on from there instead of giving up, and finds the single-quoted y.
    QTest::newRow("unclosed quote, later match") << "#EXTINF:-1 tvg-id=\"x tvg-id='y',T" << "tvg-id" << "y";
    // The lookup does not track whether it is inside another value: the blank before the inner
    // name is enough for a match.
    QTest::newRow("inside another value") << "#EXTINF:-1 tvg-name=\"a tvg-id='z'\",T" << "tvg-id" << "z";
    // After the name come blanks or "=". The x of tvg-idx is neither, so the search moves on to
    // the next candidate.
    QTest::newRow("longer name is another attribute") << "#EXTINF:-1 tvg-idx=\"a\" tvg-id=\"b\",T" << "tvg-id" << "b";
    // JavaScript \s: a no-break space or a BOM before the name counts as a blank.
    QTest::newRow("no-break space before name") << QString::fromUtf8("#EXTINF:-1\u00a0tvg-id=\"x\",T") << "tvg-id" << "x";
    QTest::newRow("ideographic space before name") << QString::fromUtf8("#EXTINF:-1\u3000tvg-id=\"x\",T") << "tvg-id" << "x";
    QTest::newRow("BOM before name") << QString::fromUtf8("#EXTINF:-1\ufefftvg-id=\"x\",T") << "tvg-id" << "x";
    // QChar::isSpace() would get this row and the previous one wrong: it accepts U+0085 and
    // refuses U+FEFF. The blank test therefore has to follow the JavaScript set.
    QTest::newRow("NEL is not a JS blank") << QString::fromUtf8("#EXTINF:-1\u0085tvg-id=\"x\",T") << "tvg-id" << "";
    // JavaScript '.' stops at U+2028: that candidate fails, the next one is tried.
    QTest::newRow("line separator inside value") << QString::fromUtf8("#EXTINF:-1 tvg-id=\"a\u2028b\" tvg-id=\"c\",T") << "tvg-id" << "c";
}

void TestM3u::attribute()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    // The Latin-1 view points into the temporary made by toLatin1(), which lives until the end of
    // this full expression. Moving the view into a variable of its own would leave it dangling.
    QTEST(vynM3uAttribute(line, QLatin1StringView(name.toLatin1())), "value");
}

// The title is what follows the first comma outside quotes, trimmed. The rows vary what counts as
// quoted and what is trimmed.
void TestM3u::displayTitle_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    QTest::newRow("after attributes") << "#EXTINF:-1 tvg-id=\"a\",TF1 HD" << "TF1 HD";
    // The comma in "A, B" is skipped because a quote is open. The one after group-title ends the
    // scan, so later commas belong to the title.
    QTest::newRow("comma inside quoted value") << "#EXTINF:-1 tvg-name=\"A, B\" group-title=\"x\",Title, with comma" << "Title, with comma";
    QTest::newRow("single quote opens too") << "#EXTINF:-1 x='a,b',T" << "T";
    // While a double quote is open the apostrophe is plain text. If it toggled the state too, the
    // comma before T would count as quoted and the title would be lost.
    QTest::newRow("other quote ignored while open") << "#EXTINF:-1 x=\"it's, ok\",T" << "T";
    // Quotes matter up to the separating comma. The apostrophe after it opens nothing, so the
    // title comes through whole.
    QTest::newRow("apostrophe in title") << "#EXTINF:-1,L'Équipe, la chaîne" << "L'Équipe, la chaîne";
    // The quote is still open at the end of the line, so no comma separates a title and the result
    // is empty, as it is for a line with no comma.
    QTest::newRow("unclosed quote hides comma") << "#EXTINF:-1 x=\"a,T" << "";
    QTest::newRow("no comma") << "#EXTINF:-1 tvg-id=\"a\"" << "";
    QTest::newRow("trimmed incl. no-break space") << QString::fromUtf8("#EXTINF:-1,\u00a0 TF1 \ufeff") << "TF1";
    QTest::newRow("empty after comma") << "#EXTINF:-1, " << "";
}

void TestM3u::displayTitle()
{
    QFETCH(QString, line);
    QTEST(vynM3uDisplayTitle(line), "title");
}

void TestM3u::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("channels");
    QTest::newRow("empty text") << "" << QStringList() << QStringList();
    QTest::newRow("full entry")
        << "#EXTM3U\n#EXTINF:-1 tvg-id=\"tf1.fr\" tvg-name=\"TF1\" tvg-logo=\"http://l/tf1.png\" tvg-country=\"FR\" tvg-language=\"French\" group-title=\"France\",TF1 HD\nhttp://s/1\n"
        << QStringList{"France"} << QStringList{"TF1|TF1 HD|France|http://s/1|http://l/tf1.png|tf1.fr|FR|French"};
    QTest::newRow("name falls back to display title")
        << "#EXTINF:-1 tvg-name=\"\" group-title=\"G\",Shown\nhttps://s/1" << QStringList{"G"} << QStringList{"Shown|Shown|G|https://s/1||||"};
    // An entry with neither tvg-name nor comma is still emitted, with both names empty. Having an
    // address is what makes it a channel.
    QTest::newRow("no name and no comma") << "#EXTINF:-1 tvg-id=\"x\"\nhttp://s/1"
        << QStringList{"Sans catégorie"} << QStringList{"||Sans catégorie|http://s/1||x||"};
    QTest::newRow("empty group is Sans catégorie") << "#EXTINF:-1 group-title=\"\",A\nhttp://s/1"
        << QStringList{"Sans catégorie"} << QStringList{"A|A|Sans catégorie|http://s/1||||"};
    QTest::newRow("option line between") << "#EXTINF:-1,A\n#EXTVLCOPT:http-user-agent=x\nhttp://s/1"
        << QStringList{"Sans catégorie"} << QStringList{"A|A|Sans catégorie|http://s/1||||"};
    QTest::newRow("two EXTINF keep the second") << "#EXTINF:-1,A\n#EXTINF:-1,B\nhttp://s/1"
        << QStringList{"Sans catégorie"} << QStringList{"B|B|Sans catégorie|http://s/1||||"};
    QTest::newRow("address without EXTINF ignored") << "http://s/0\n#EXTINF:-1,A\nhttp://s/1\nhttp://s/2"
        << QStringList{"Sans catégorie"} << QStringList{"A|A|Sans catégorie|http://s/1||||"};
    QTest::newRow("other scheme skipped, EXTINF stays pending") << "#EXTINF:-1,A\nrtmp://s/0\nudp://s/9\nhttp://s/1"
        << QStringList{"Sans catégorie"} << QStringList{"A|A|Sans catégorie|http://s/1||||"};
    QTest::newRow("scheme is case-sensitive") << "#EXTINF:-1,A\nHTTP://s/0\nhttp://s/1"
        << QStringList{"Sans catégorie"} << QStringList{"A|A|Sans catégorie|http://s/1||||"};
    QTest::newRow("directive is case-sensitive") << "#extinf:-1,A\nhttp://s/1" << QStringList() << QStringList();
    // A is emitted first, so the fallback group comes before X. C and D repeat the two groups
    // without adding to the list.
    QTest::newRow("categories in order of first emission")
        << "#EXTINF:-1,A\nhttp://s/1\n#EXTINF:-1 group-title=\"X\",B\nhttp://s/2\n#EXTINF:-1,C\nhttp://s/3\n#EXTINF:-1 group-title=\"X\",D\nhttp://s/4"
        << QStringList{"Sans catégorie", "X"}
        << QStringList{"A|A|Sans catégorie|http://s/1||||", "B|B|X|http://s/2||||", "C|C|Sans catégorie|http://s/3||||", "D|D|X|http://s/4||||"};
    // A group is noted when its channel is emitted, not when its #EXTINF line is read. "Lost"
    // belongs to an entry that B replaced before any address came.
    QTest::newRow("group of an unemitted entry is no category") << "#EXTINF:-1 group-title=\"Lost\",A\n#EXTINF:-1,B\nhttp://s/1"
        << QStringList{"Sans catégorie"} << QStringList{"B|B|Sans catégorie|http://s/1||||"};
    QTest::newRow("CRLF, lone CR and BOM") << QString::fromUtf8("\ufeff#EXTM3U\r\n#EXTINF:-1 group-title=\"G\",A\r\nhttp://s/1\r#EXTINF:-1,B\r\n  http://s/2  \r\n")
        << QStringList{"G", "Sans catégorie"} << QStringList{"A|A|G|http://s/1||||", "B|B|Sans catégorie|http://s/2||||"};
    QTest::newRow("lines trimmed of Unicode blanks") << QString::fromUtf8("\u00a0#EXTINF:-1,A\u2003\n\u3000http://s/1\u00a0")
        << QStringList{"Sans catégorie"} << QStringList{"A|A|Sans catégorie|http://s/1||||"};
    // The lookup covers the entire line, title included, so the id is t, while the display title
    // keeps the same characters as text.
    QTest::newRow("attribute after the comma is found") << "#EXTINF:-1,Name tvg-id=\"t\"" "\nhttp://s/1"
        << QStringList{"Sans catégorie"} << QStringList{"Name tvg-id=\"t\"|Name tvg-id=\"t\"|Sans catégorie|http://s/1||t||"};
    // Trimming touches the two ends of a line. The blank inside the address stays and is not
    // encoded.
    QTest::newRow("url kept as written") << "#EXTINF:-1,A\nhttp://s/live/u/p/1.ts?token=a b"
        << QStringList{"Sans catégorie"} << QStringList{"A|A|Sans catégorie|http://s/live/u/p/1.ts?token=a b||||"};
}

void TestM3u::parse()
{
    QFETCH(QString, text);
    const VynM3uPlaylist p = vynParseM3u(text);
    QTEST(p.categories(), "categories");
    QTEST(flatAll(p), "channels");
    // The byte entry points give the same result as the decoded text.
    const VynM3uPlaylist u = vynParseM3uUtf8(text.toUtf8());
    QTEST(u.categories(), "categories");
    QTEST(flatAll(u), "channels");
}

void TestM3u::latin1EntryPoint()
{
    // A \x escape takes as many hex digits as follow it. Here m, T, a backslash or a quote comes
    // next; a letter from a to f directly after \xe9 would be swallowed into the escape and change
    // the byte.
    const QByteArray bytes = "#EXTINF:-1 group-title=\"Cin\xe9ma\",Caf\xe9\xa0TV\xa0\nhttp://s/1\n";
    const VynM3uPlaylist p = vynParseM3uLatin1(bytes);
    QCOMPARE(flatAll(p), flatAll(vynParseM3u(QString::fromLatin1(bytes))));
    // value(0) gives a default channel when the list is empty, so a failed parse shows up as a
    // mismatch instead of an out-of-range access. The no-break space inside the title stays and
    // the trailing one is trimmed.
    QCOMPARE(p.channels().value(0).displayName, QString::fromUtf8("Caf\u00e9\u00a0TV"));
    QCOMPARE(p.categories(), QStringList{QString::fromUtf8("Cinéma")});
}

// A large playlist (the entry list sized once up front, fields taken out of one large text): same results.
void TestM3u::largePlaylist()
{
    QByteArray bytes;
    // The loop stops at the first size of 9 MiB or more, and one entry is far shorter than the
    // remaining 1 MiB, so the buffer does not have to grow.
    bytes.reserve(10 * 1024 * 1024);
    int n = 0;
    while (bytes.size() < 9 * 1024 * 1024) {
        // Ids repeat after 997 entries and groups after 13, while titles and addresses stay unique
        // through n. A field taken from the wrong place in the text therefore shows up in the
        // comparison.
        bytes.append("#EXTINF:-1 tvg-id=\"c").append(QByteArray::number(n % 997)).append("\" group-title=\"Cin\xc3\xa9ma ")
            .append(QByteArray::number(n % 13)).append("\",Cha\xc3\xaene ").append(QByteArray::number(n))
            .append(" HD padding-padding-padding-padding-padding-padding-padding-padding\nhttp://s/").append(QByteArray::number(n)).append('\n');
        ++n;
    }
    const VynM3uPlaylist bytesResult = vynParseM3uUtf8(bytes);
    const VynM3uPlaylist textResult = vynParseM3u(QString::fromUtf8(bytes));
    QCOMPARE(bytesResult.channels().size(), n);
    // n % 13 gives the groups "Cinéma 0" to "Cinéma 12", however many entries were written.
    QCOMPARE(bytesResult.categories().size(), 13);
    QCOMPARE(bytesResult.channels(), textResult.channels());
    QCOMPARE(bytesResult.categories(), textResult.categories());
    // n was raised after the last entry was written, so that entry carries n - 1. There is no
    // tvg-name, so its name comes from the display title.
    QCOMPARE(bytesResult.channels().last().name, QString::fromUtf8("Cha\u00eene %1 HD padding-padding-padding-padding-padding-padding-padding-padding").arg(n - 1));
}

void TestM3u::byteScansAgree_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // An odd length that pushes the quotes and commas after it off round offsets. In the first row
    // the value starts at the 20th byte and, being 61 long, runs through byte 80, across the
    // 64-byte mark.
    const QByteArray pad(61, 'x');
    QTest::newRow("attributes across block edges")
        << QByteArray("#EXTINF:-1 tvg-id=\"" + pad + "\" tvg-name=\"N " + pad + "\" group-title=\"G\"," + pad + " T\nhttp://s/1\n");
    // 19 bytes come before the value and 44 in it, 63 together, so the closing quote is the 64th
    // byte and the comma the first after it. In the second entry 11 + 53 bytes put the comma right
    // after the first 64 of its line.
    QTest::newRow("quote and comma on the 64th byte")
        << QByteArray("#EXTINF:-1 tvg-id=\"" + QByteArray(44, 'y') + "\",T\nhttp://s/1\n#EXTINF:-1 " + QByteArray(53, 'z') + ",T2\nhttp://s/2");
    // E2 80 A8 is U+2028, which a value may not contain, and E2 80 A0 is a dagger, which it may.
    // They differ in the third byte alone, so a scan that stopped at the first two would drop the
    // logo as well.
    QTest::newRow("line terminator in a value") << QByteArray("#EXTINF:-1 tvg-id=\"a\xe2\x80\xa8" + pad + "\" tvg-logo=\"b\xe2\x80\xa0" + pad + "\",T\nhttp://s/1");
    // The same bytes give different results in the two encodings. As UTF-8 the three names follow
    // blanks; as Latin-1 the bytes 80 and 83 before group-title and tvg-logo are not blanks, so
    // those two are not found.
    QTest::newRow("unicode blanks before names") << QByteArray("#EXTINF:-1\xc2\xa0tvg-id=\"i\"\xe3\x80\x80group-title=\"G\"\xe2\x80\x83tvg-logo='l',T\xc2\xa0\nhttp://s/1");
    QTest::newRow("names in capitals and near misses")
        << QByteArray("#EXTINF:-1 TVG-ID=\"i\" tvg-idx=\"no\" tvg_name=\"no\" Tvg-Language = \"fr\" GROUP-TITLE='g'\ttvg-country=\"c\" tvg-nam=\"no\",T\nhttp://s/1");
    QTest::newRow("name inside a value wins") << QByteArray("#EXTINF:-1 tvg-name=\"a tvg-id='x'\" tvg-id=\"y\"," + pad + "\nhttp://s/1");
    // Neither quote closes, so the entry has no attributes and no title. The address still emits a
    // nameless channel, which keeps the row above the minimum of one channel.
    QTest::newRow("unterminated values and quotes") << QByteArray("#EXTINF:-1 tvg-id=\"open tvg-logo='l, still open\n" + pad + "\nhttp://s/1");
    // The one row that is not valid UTF-8. Its raw bytes go through the Latin-1 entry point, and
    // the UTF-8 one gets the re-encoded form.
    QTest::newRow("latin1 bytes") << QByteArray("#EXTINF:-1\xa0tvg-id=\"\xe9\xe2" + pad + "\" group-title=\"Cin\xe9ma\",Caf\xe9\xa0\nhttp://s/1");
    // QString::fromUtf8 drops a byte order mark at the start of its input. Decoding a field by
    // itself could thus lose a mark that the same field keeps when cut out of the decoded text.
    QTest::newRow("byte order marks starting values")
        << QByteArray("#EXTINF:-1 tvg-id=\"\xef\xbb\xbf\xef\xbb\xbfx\" group-title=\"\xef\xbb\xbfG\",\xef\xbb\xbfT\nhttp://s/1");
    // The data ends inside a value, with no closing quote and no line end, so a scan has to stop
    // at the size of the data. The unfinished entry has no address and gives no channel.
    QTest::newRow("short last line") << QByteArray("#EXTINF:-1 tvg-id=\"i\",T\r\nhttp://s/1\r#EXTINF:-1 tvg-id=\"j");
}

void TestM3u::byteScansAgree()
{
    QFETCH(QByteArray, bytes);
    const QByteArray utf8 = QString::fromLatin1(bytes).toUtf8(); // a valid UTF-8 form of every row
    // Invalid sequences decode to U+FFFD, which encodes back as EF BF BD, so the round trip
    // restores the bytes only if they were valid UTF-8.
    const bool isUtf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
    const VynM3uPlaylist wantLatin1 = vynParseM3u(QString::fromLatin1(bytes));
    const VynM3uPlaylist wantUtf8 = vynParseM3u(QString::fromUtf8(utf8));
    // Without this a row that yields no channel would compare empty lists and pass while testing
    // nothing.
    QVERIFY(wantLatin1.channelCount() > 0);
    for (const bool portable : {false, true}) {
        vynM3uUsePortableScan(portable);
        const VynM3uPlaylist latin1 = vynParseM3uLatin1(bytes);
        const VynM3uPlaylist fromUtf8 = vynParseM3uUtf8(utf8);
        // Switched back before the comparisons: a failing QCOMPARE returns at once and would leave
        // the portable scan on for the tests that follow.
        vynM3uUsePortableScan(false);
        QCOMPARE(latin1.channels(), wantLatin1.channels());
        QCOMPARE(latin1.categories(), wantLatin1.categories());
        QCOMPARE(fromUtf8.channels(), wantUtf8.channels());
        QCOMPARE(fromUtf8.categories(), wantUtf8.categories());
        // The raw bytes of a valid row are parsed as UTF-8 too, because the re-encoded form turns
        // each byte above 127 into two and so no longer holds the original multi-byte sequences.
        if (isUtf8) {
            vynM3uUsePortableScan(portable);
            const VynM3uPlaylist asUtf8 = vynParseM3uUtf8(bytes);
            vynM3uUsePortableScan(false);
            QCOMPARE(asUtf8.channels(), vynParseM3u(QString::fromUtf8(bytes)).channels());
        }
    }
}

void TestM3u::jsonInPartOrder()
{
    const VynM3uPlaylist p = vynParseM3u(u"#EXTINF:-1 tvg-id=\"i\" group-title=\"G\",N\nhttp://s/1");
    VynJsonWriter w;
    p.writeJson(w);
    // Compared as bytes because the order of the keys is part of the result. QJsonObject sorts its
    // keys, so the toJson() check below could not show it. The group serves as category id and
    // name, and the address as stream_id and url.
    QCOMPARE(w.bytes(), QByteArray("{\"categories\":[{\"id\":\"G\",\"name\":\"G\"}],\"channels\":[{\"name\":\"N\",\"display_name\":\"N\",\"category_id\":\"G\",\"stream_id\":\"http://s/1\",\"stream_icon\":\"\",\"tvg_id\":\"i\",\"country\":\"\",\"language\":\"\",\"group_title\":\"G\",\"url\":\"http://s/1\"}]}"));
    QCOMPARE(p.toJson().value("channels").toArray().first().toObject().value("stream_id").toString(), QStringLiteral("http://s/1"));
}

void TestM3u::stringsBehaveNormally()
{
    // Fields taken out of a playlist outlive it, and write as any string does.
    QString a, url;
    {
        // Both the playlist and the temporary byte array are gone at the end of this block, so the
        // two copied strings have to keep their own text alive.
        const VynM3uPlaylist p = vynParseM3uUtf8(QByteArray("#EXTINF:-1,A\nhttp://s/1\n#EXTINF:-1,B\nhttp://s/2"));
        a = p.channel(0).name;
        url = p.channel(0).url;
    }
    // Growing the name must not write over its neighbours in a shared block. The address is read
    // after this append, so damage to it would be seen.
    a.append(QStringLiteral("xyz"));
    QCOMPARE(a, QStringLiteral("Axyz"));
    // This constructor reads up to the first NUL. A field that merely pointed into a longer text
    // would bring the following characters along.
    QCOMPARE(QString(a.constData()), QStringLiteral("Axyz")); // NUL-terminated
    QCOMPARE(QString(url.constData()), QStringLiteral("http://s/1"));
    // The playlist shares the bytes it was given instead of copying them.
    const QByteArray body = "#EXTINF:-1,A\nhttp://s/1\n";
    const VynM3uPlaylist q = vynParseM3uUtf8(body);
    QCOMPARE(q.channel(0).name, QStringLiteral("A"));
    // The body was built from a plain literal, so it starts as sole owner of its bytes, and being
    // shared now can only come from q. A QByteArrayLiteral would not do here: in Qt 6 it counts as
    // not detached from the start.
    QVERIFY(!body.isDetached());
}

// With no charset given, valid UTF-8 is read as such and anything else as Latin-1. A named charset
// is binding, and JSON counts as UTF-8 without one.
void TestM3u::responseText_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("text");
    const QByteArray utf8 = "Cin\xc3\xa9ma";
    const QByteArray latin1 = "Cin\xe9ma";
    QTest::newRow("no header, valid UTF-8") << QByteArray() << utf8 << false << QString::fromUtf8("Cinéma");
    QTest::newRow("no header, not UTF-8") << QByteArray() << latin1 << false << QString::fromUtf8("Cinéma");
    QTest::newRow("text/plain, valid UTF-8") << QByteArray("text/plain") << utf8 << false << QString::fromUtf8("Cinéma");
    QTest::newRow("audio/x-mpegurl, not UTF-8") << QByteArray("audio/x-mpegurl") << latin1 << false << QString::fromUtf8("Cinéma");
    // The two bytes C3 A9 of é become the two characters Ã and ©. Valid UTF-8 does not override
    // the header.
    QTest::newRow("explicit latin1 is obeyed") << QByteArray("text/plain; charset=ISO-8859-1") << utf8 << false << QString::fromUtf8("CinÃ©ma");
    QTest::newRow("explicit utf-8 quoted, any case") << QByteArray("text/plain;Charset=\"UTF-8\"") << utf8 << false << QString::fromUtf8("Cinéma");
    // The fallback to Latin-1 belongs to a missing charset. Once UTF-8 is named, a lone E9 is an
    // error.
    QTest::newRow("explicit utf-8, invalid bytes fail") << QByteArray("text/plain; charset=utf-8") << latin1 << true << QString();
    QTest::newRow("us-ascii, byte above 127 fails") << QByteArray("text/plain; charset=us-ascii") << utf8 << true << QString();
    QTest::newRow("us-ascii alias") << QByteArray("text/plain; charset=ascii") << QByteArray("abc") << false << QString("abc");
    // An unrecognised name neither fails nor brings back the UTF-8 guess, although these bytes
    // would pass as UTF-8.
    QTest::newRow("unknown charset is latin1") << QByteArray("text/plain; charset=windows-1252") << utf8 << false << QString::fromUtf8("CinÃ©ma");
    QTest::newRow("json without charset is UTF-8") << QByteArray("application/json") << utf8 << false << QString::fromUtf8("Cinéma");
    QTest::newRow("json invalid UTF-8 fails") << QByteArray("Application/JSON") << latin1 << true << QString();
    // C0 AF is a two-byte spelling of "/", which UTF-8 forbids. A lenient decoder would accept it;
    // here it has to fall back to two Latin-1 characters.
    QTest::newRow("overlong UTF-8 is not UTF-8") << QByteArray() << QByteArray("\xc0\xaf") << false << QString::fromLatin1("\xc0\xaf");
    // ED A0 80 would be U+D800, half of a surrogate pair and not a character by itself, so the
    // three bytes are read as Latin-1.
    QTest::newRow("encoded surrogate is not UTF-8") << QByteArray() << QByteArray("\xed\xa0\x80") << false << QString::fromLatin1("\xed\xa0\x80");
}

void TestM3u::responseText()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, fails);
    // Failing rows go through the playlist entry point too, which has to refuse the same bytes
    // with the same exception type. The return skips the text column, which is a mere placeholder
    // in these rows.
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(VynFormatError, vynResponseText(body, contentType));
        QVERIFY_THROWS_EXCEPTION(VynFormatError, vynParseM3uBody(body, contentType));
        return;
    }
    QTEST(vynResponseText(body, contentType), "text");
}

void TestM3u::bodyEntryPointFollowsTheRule()
{
    const QByteArray utf8 = "#EXTINF:-1,Caf\xc3\xa9\nhttp://s/1";
    // Called without a content type, the entry point applies the rule for a missing header: UTF-8
    // here, Latin-1 for the lone E9 further down.
    QCOMPARE(vynParseM3uBody(utf8).channels().value(0).name, QString::fromUtf8("Café"));
    QCOMPARE(vynParseM3uBody(utf8, "text/plain; charset=iso-8859-1").channels().value(0).name, QString::fromUtf8("CafÃ©"));
    const QByteArray latin1 = "#EXTINF:-1,Caf\xe9\nhttp://s/1";
    QCOMPARE(vynParseM3uBody(latin1).channels().value(0).name, QString::fromUtf8("Café"));
}

void TestM3u::qregularexpressionWouldDiffer()
{
    const QString nbsp = QString::fromUtf8("#EXTINF:-1\u00a0tvg-id=\"x\",T");
    // \1 asks for the same quote that opened the value and .*? takes the shortest one. Without
    // UseUnicodePropertiesOption, \s does not match U+00A0, which is the difference shown here.
    const QRegularExpression pcre(QStringLiteral("(?:^|\\s)tvg\\-id\\s*=\\s*([\"'])(.*?)\\1"), QRegularExpression::CaseInsensitiveOption);
    QVERIFY(!pcre.match(nbsp).hasMatch());
    QCOMPARE(vynM3uAttribute(nbsp, QLatin1StringView("tvg-id")), QStringLiteral("x"));
}

// Runs the tests under QCoreApplication, so no display is needed. The class is declared in this
// source file, hence the moc include that follows.
QTEST_GUILESS_MAIN(TestM3u)
#include "tst_m3u.moc"
