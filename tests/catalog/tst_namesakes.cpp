// Channels that share a name in one list are told apart, and a playlist without group titles is
// grouped by country: on small playlists written here and on the real playlists of the shared data
// folder (when it is there). Ids and merge keys stay as they were.
#include "vyn_live_cache.h"
#include "vyn_live_sources.h"
#include "vyn_m3u.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

namespace {
struct Live
{
    VynM3uLiveLists lists;
    QList<VynMergedChannel> channels;
};

Live live(const QByteArray &m3u)
{
    Live out;
    out.lists = vynM3uLiveLists(m3u, "audio/x-mpegurl");
    const QByteArray cache = "{\"categories\":" + out.lists.categories + ",\"channels\":" + out.lists.channels + "}";
    const auto sources = vynLiveSourcesFromText(cache);
    if (sources)
        out.channels = vynMergedTv(*sources, true);
    return out;
}

// "name · qualifier" as the tile reads, per channel in list order.
QStringList shown(const QList<VynMergedChannel> &channels)
{
    QStringList out;
    for (const VynMergedChannel &c : channels)
        out << (c.qualifier.isEmpty() ? c.name : c.name + QStringLiteral(" · ") + c.qualifier);
    return out;
}

QStringList categoryNames(const QByteArray &json)
{
    QStringList out;
    for (const QJsonValue &v : QJsonDocument::fromJson(json).array())
        out << v.toObject().value(u"name").toString();
    return out;
}

// How many tiles read like another tile of the list.
qsizetype alike(const QStringList &tiles)
{
    QHash<QString, int> seen;
    for (const QString &t : tiles)
        ++seen[t.toCaseFolded()];
    qsizetype n = 0;
    for (const int count : std::as_const(seen))
        n += count > 1 ? count : 0;
    return n;
}

QByteArray readShared(const QString &name)
{
    QFile f(QStringLiteral(VYN_SHARED_DIR "/realdata/m3u/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstNamesakes : public QObject
{
    Q_OBJECT

private slots:
    void namesakesAreToldApart_data()
    {
        QTest::addColumn<QByteArray>("m3u");
        QTest::addColumn<QStringList>("tiles");
        QTest::newRow("country prefixes the cleaning removed")
            << QByteArray("#EXTM3U\n#EXTINF:-1 group-title=\"Docs\",FR| Découverte\nhttp://s/1\n"
                          "#EXTINF:-1 group-title=\"Docs\",BE| Découverte\nhttp://s/2\n"
                          "#EXTINF:-1 group-title=\"Docs\",CH: Découverte\nhttp://s/3\n"
                          "#EXTINF:-1 group-title=\"Docs\",Seule\nhttp://s/4\n")
            << QStringList{"Découverte · FR", "Découverte · BE", "Découverte · CH", "Seule"};
        QTest::newRow("groups when the countries agree")
            << QByteArray("#EXTM3U\n#EXTINF:-1 group-title=\"Infos\",World News\nhttp://s/1\n"
                          "#EXTINF:-1 group-title=\"Monde\",World News\nhttp://s/2\n")
            << QStringList{"World News · Infos", "World News · Monde"};
        QTest::newRow("quality when country and group agree")
            << QByteArray("#EXTM3U\n#EXTINF:-1 group-title=\"Sport\",Arena Sport 2 HD\nhttp://s/1\n"
                          "#EXTINF:-1 group-title=\"Sport\",Arena Sport 2 FHD\nhttp://s/2\n")
            << QStringList{"Arena Sport 2 · HD", "Arena Sport 2 · FHD"};
        QTest::newRow("letter case does not make a name its own")
            << QByteArray("#EXTM3U\n#EXTINF:-1 tvg-country=\"FR\" group-title=\"A\",Canal\nhttp://s/1\n"
                          "#EXTINF:-1 tvg-country=\"BE\" group-title=\"A\",CANAL\nhttp://s/2\n")
            << QStringList{"Canal · FR", "CANAL · BE"};
        QTest::newRow("nothing differs: left as they are")
            << QByteArray("#EXTM3U\n#EXTINF:-1,Pareil\nhttp://s/1\n#EXTINF:-1,Pareil\nhttp://s/2\n")
            << QStringList{"Pareil", "Pareil"};
    }
    void namesakesAreToldApart()
    {
        QFETCH(QByteArray, m3u);
        QFETCH(QStringList, tiles);
        const Live l = live(m3u);
        QCOMPARE(shown(l.channels), tiles);
        // The ids are those of the merge alone.
        const QByteArray cache = "{\"categories\":" + l.lists.categories + ",\"channels\":" + l.lists.channels + "}";
        const QList<VynMergedChannel> plain = vynMergeChannels(vynLiveSourcesFromText(cache)->sources);
        QCOMPARE(plain.size(), l.channels.size());
        for (qsizetype i = 0; i < plain.size(); ++i)
            QCOMPARE(l.channels[i].id, plain[i].id);
    }

    void playlistsWithoutGroupsAreGroupedByCountry_data()
    {
        QTest::addColumn<QByteArray>("m3u");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("channelCategories");
        QTest::newRow("tvg-country, tvg-id suffix, neither")
            << QByteArray("#EXTM3U\n#EXTINF:-1 tvg-country=\"fr;be\",Un\nhttp://s/1\n"
                          "#EXTINF:-1 tvg-id=\"Deux.be@SD\",Deux\nhttp://s/2\n"
                          "#EXTINF:-1 tvg-id=\"\",Trois\nhttp://s/3\n"
                          "#EXTINF:-1 tvg-id=\"Quatre.fr\",Quatre\nhttp://s/4\n")
            << QStringList{"FR", "BE", "Sans catégorie"} << QStringList{"FR", "BE", "Sans catégorie", "FR"};
        QTest::newRow("one country: nothing to browse by")
            << QByteArray("#EXTM3U\n#EXTINF:-1 tvg-country=\"FR\",Un\nhttp://s/1\n#EXTINF:-1,Deux\nhttp://s/2\n")
            << QStringList{"Sans catégorie"} << QStringList{"Sans catégorie", "Sans catégorie"};
        QTest::newRow("a playlist with its own groups keeps them")
            << QByteArray("#EXTM3U\n#EXTINF:-1 tvg-country=\"FR\" group-title=\"Infos\",Un\nhttp://s/1\n"
                          "#EXTINF:-1 tvg-country=\"BE\",Deux\nhttp://s/2\n")
            << QStringList{"Infos", "Sans catégorie"} << QStringList{"Infos", "Sans catégorie"};
    }
    void playlistsWithoutGroupsAreGroupedByCountry()
    {
        QFETCH(QByteArray, m3u);
        QFETCH(QStringList, categories);
        QFETCH(QStringList, channelCategories);
        const Live l = live(m3u);
        QCOMPARE(categoryNames(l.lists.categories), categories);
        QCOMPARE(l.lists.categoryCount, categories.size());
        QStringList ids, groups;
        for (const QJsonValue &v : QJsonDocument::fromJson(l.lists.channels).array()) {
            ids << v.toObject().value(u"category_id").toString();
            groups << v.toObject().value(u"group_title").toString();
        }
        QCOMPARE(ids, channelCategories);
        // The group title, which the ids are made of, is the parser's own.
        const VynM3uPlaylist parsed = vynParseM3uUtf8(m3u);
        for (qsizetype i = 0; i < parsed.channelCount(); ++i)
            QCOMPARE(groups[i], parsed.channel(i).groupTitle);
    }

    // The real playlists: iptv-org's has no group titles and becomes browsable by country; same-name
    // channels mostly read apart in both.
    void realPlaylists_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("minCategories");
        QTest::addColumn<int>("maxCategorySize"); // the largest category's channels at most
        QTest::addColumn<QString>("namesake");    // a name the playlist holds several times
        QTest::addColumn<double>("leftAlike");    // of the tiles that read alike, the share left at most
        // iptv-org's own duplicates are mostly the same stream under the same name without a guide id or
        // a group: nothing tells them apart but their address, and those stay alike.
        QTest::newRow("iptv-org, all streams") << "iptv-org/all-streams.m3u" << 100 << 4000 << "Andorra TV" << 0.67;
        QTest::newRow("iptv-org, France") << "iptv-org/fr.m3u" << 1 << 202 << "" << 0.0;
        QTest::newRow("free-tv") << "free-tv/playlist.m3u8" << 50 << 2059 << "" << 0.0;
    }
    void realPlaylists()
    {
        QFETCH(QString, file);
        QFETCH(int, minCategories);
        QFETCH(int, maxCategorySize);
        QFETCH(QString, namesake);
        QFETCH(double, leftAlike);
        const QByteArray bytes = readShared(file);
        if (bytes.isEmpty())
            QSKIP("no shared real data on this machine");
        const Live l = live(bytes);
        QVERIFY(l.lists.channelCount > 0);
        QVERIFY2(l.lists.categoryCount >= minCategories, qPrintable(QString::number(l.lists.categoryCount)));
        QHash<QString, int> sizes;
        for (const QJsonValue &v : QJsonDocument::fromJson(l.lists.channels).array())
            ++sizes[v.toObject().value(u"category_id").toString()];
        int largest = 0;
        for (const int n : std::as_const(sizes))
            largest = std::max(largest, n);
        QVERIFY2(largest <= maxCategorySize, qPrintable(QString::number(largest)));

        QStringList names;
        for (const VynMergedChannel &c : l.channels)
            names << c.name;
        const QStringList tiles = shown(l.channels);
        const qsizetype before = alike(names), after = alike(tiles);
        qInfo("%s: %lld channels, %lld categories, %lld tiles alike before, %lld after", qPrintable(file),
              qlonglong(l.channels.size()), qlonglong(l.lists.categoryCount), qlonglong(before), qlonglong(after));
        QVERIFY(before > 0);
        QVERIFY(after <= before * leftAlike);
        if (!namesake.isEmpty()) {
            QStringList found;
            for (const QString &t : tiles)
                if (t == namesake || t.startsWith(namesake + QStringLiteral(" · ")))
                    found << t;
            QVERIFY2(found.size() > 1, qPrintable(found.join(u'|')));
            QCOMPARE(QSet<QString>(found.begin(), found.end()).size(), found.size());
        }
    }
};

QTEST_GUILESS_MAIN(TstNamesakes)
#include "tst_namesakes.moc"
