// The film and series catalogs at real scale, generated with a fixed seed: 150,000 films and 20,000
// series with odd values (numbers for texts, nulls, escapes, blanks, duplicate keys, entries that are
// no objects, versions of one title) beside 50,000 live channels. What the pages and the tool make
// of them — the films and series pages' items per category and "Nouveautés", the all-media search
// results, `vyn-tool films`, the cache files written — is compared with SHA-256 digests taken from the
// program before its content cache was read with the SIMD parser, so a faster reader cannot change
// a result. Broken cache files are read to their clear outcome and stay on disk as they were.
// The real provider answers in ../shared/realdata (when present) go through the fast reader and the
// whole-document reader, which must agree.
#include "vyn_async.h"
#include "vyn_catalog_env.h"
#include "vyn_clock.h"
#include "vyn_content_cache.h"
#include "vyn_error.h"
#include "vyn_films_page_state.h"
#include "vyn_library.h"
#include "vyn_library_search.h"
#include "vyn_live_cache.h"
#include "vyn_media_index.h"
#include "vyn_series_page_state.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <random>

namespace {
// The generated inputs rest on this seed and the counts below: films use it as it is, series add
// 1, channels add 2. Changing any of them gives other bytes, and the digests in kGolden must then
// be taken again.
constexpr quint32 kSeed = 20261215;
constexpr int kFilms = 150'000;
constexpr int kSeries = 20'000;
constexpr int kChannels = 50'000;
// Local time of the files' "saved_at": fixed, so that the written files can be compared.
const qint64 kNow = QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch();

// A catalog answer written as a provider writes one, with the odd values real panels send.
class Generator
{
public:
    explicit Generator(quint32 seed) : m_rng(seed) {}

    // Draws no random numbers, so the list that follows from the same Generator still starts at
    // the seed. Ids count from 1: c = 3 gives the bare number 4 as id and "Numéro 4" as name.
    QByteArray categories(int count, const char *idKey)
    {
        QByteArray out = "[";
        for (int c = 0; c < count; ++c) {
            if (c)
                out += ',';
            const QByteArray id = QByteArray::number(c + 1);
            switch (c % 17) {
            case 3: out += "{\"" + QByteArray(idKey) + "\":" + id + ",\"category_name\":\"Numéro " + id + "\"}"; break;
            case 5: out += "{\"" + QByteArray(idKey) + "\":\"" + id + "\",\"category_name\":\"\"}"; break;
            case 7: out += "{\"" + QByteArray(idKey) + "\":\"" + id + "\"}"; break;
            // An entry that is no object takes the place of its id: c = 11 leaves id 12 out of the
            // list, though films and series can still name category 12.
            case 11: out += "\"not an object\""; break;
            default:
                out += "{\"" + QByteArray(idKey) + "\":\"" + id + "\",\"category_name\":\"Genre \\u00e9 " + id
                    + "\",\"parent_id\":0}";
            }
        }
        return out + ']';
    }

    QByteArray list(int count, bool films)
    {
        QByteArray out = "[";
        // Only capacity: 150,000 films reserve 45 MB at once, so that the text is not copied again
        // and again while it grows.
        out.reserve(count * 300);
        for (int i = 0; i < count; ++i) {
            if (i)
                out += pick(40) == 0 ? ",\n  " : ",";
            out += entry(i, films);
        }
        return out + ']';
    }

private:
    std::mt19937 m_rng;
    QList<QByteArray> m_titles; // titles given so far, for versions of one title

    // One step of the generator per call, result 0 to n - 1; n must be above 0. The C++ standard
    // fixes the mt19937 sequence, and the plain remainder avoids the standard distributions, whose
    // results differ between libraries. One more or one fewer call shifts all values drawn after
    // it.
    int pick(int n) { return int(m_rng() % unsigned(n)); }

    QByteArray title()
    {
        static const char *const words[] = {"Le", "Grand", "Voyage", "Nuit", "Blanche", "Mission", "Horizon",
                                            "Dernière", "Vague", "Silent", "Harbor", "Étoiles", "Sud", "Retour",
                                            "Ombre", "Cité", "Perdue", "Secret", "Rivière", "Empire", "Dragon"};
        // On the first call the list is empty and the test stops before pick(4), so no number is
        // drawn there. Later about one title in four repeats a known one, which gives the pages
        // versions to bring together.
        if (!m_titles.isEmpty() && pick(4) == 0)
            return m_titles[pick(int(m_titles.size()))]; // another version of a known title
        QByteArray t;
        const int n = 1 + pick(4);
        for (int w = 0; w < n; ++w)
            t += QByteArray(w ? " " : "") + words[pick(int(std::size(words)))];
        // One title in three gets a year from 1950 to 2024, as in "Grand Voyage 1987".
        if (pick(3) == 0)
            t += ' ' + QByteArray::number(1950 + pick(75));
        m_titles.append(t);
        return t;
    }

    // Returns a finished JSON value, quotes included, so that a name can also be null, true or a
    // bare number. Ten of the 60 draws give such odd values; the others give a title with a
    // quality or language tag.
    QByteArray name()
    {
        static const char *const tags[] = {"", " FHD", " HD", " SD", " 4K", " [VF]", " VOSTFR", " (EN)", " MULTI",
                                           " VFF 1080p", " HDR 2160p", " |FR|", " - TRUEFRENCH"};
        switch (pick(60)) {
        case 0: return "null";
        case 1: return "\"\"";
        case 2: return "\"   \"";
        case 3: return QByteArray::number(1900 + pick(200));
        case 4: return "\"Le \\\"Grand\\\" \\\\ Voyage\"";
        case 5: return "\"\\u00c9t\\u00e9 \\ud83c\\udfac " + QByteArray::number(pick(50)) + "\"";
        case 6: return "\"  \\tEspaces\\u00a0autour " + QByteArray::number(pick(50)) + "  \"";
        case 7: return "\"فيلم " + QByteArray::number(pick(500)) + "\"";
        case 8: return "true";
        case 9: return "\"Ligne\\nDeux " + QByteArray::number(pick(99)) + "\"";
        default: return '"' + title() + tags[pick(int(std::size(tags)))] + '"';
        }
    }

    // Entry i normally gets the number 100000 + i. The odd forms are the same number as text, with
    // blanks, with a fraction or with an exponent, and also empty, null and two fixed large
    // numbers.
    QByteArray id(int i)
    {
        const QByteArray n = QByteArray::number(100000 + i);
        switch (pick(50)) {
        case 0: return "\"" + n + "\"";
        case 1: return "\" " + n + " \"";
        case 2: return "\"\"";
        case 3: return "null";
        case 4: return n + ".5";
        // Above the largest signed 64-bit integer but within the unsigned range. As it is fixed,
        // about one entry in 50 shares this id, so the catalog also holds many equal ids.
        case 5: return "12345678901234567890";
        // This is 2^53 + 1, which a double cannot hold: read as a double it becomes
        // 9007199254740992.
        case 6: return "9007199254740993";
        case 7: return n + "e0";
        default: return n;
        }
    }

    // Ids run from 1 to 320, but the film list has 300 categories and the series list 120. Some
    // entries therefore name a category that does not exist, such as 310.
    QByteArray categoryId()
    {
        const QByteArray n = QByteArray::number(1 + pick(320));
        switch (pick(20)) {
        case 0: return n;
        case 1: return "null";
        case 2: return "\"\"";
        default: return '"' + n + '"';
        }
    }

    // The values differ in type and in spelling, because the page shows the rating as text: 7 and
    // 7.0 are equal numbers, 0.30000000000000004 needs all 17 digits, and 123456789012345678 is
    // beyond what a double holds exactly.
    QByteArray rating()
    {
        static const char *const values[] = {"\"7.5\"", "7.5", "7", "8.25", "\"\"", "null", "0.30000000000000004", "1e21",
                                             "-1", "\"  6 \"", "1e-7", "7.0", "\"8\"", "5", "123456789012345678"};
        return values[pick(int(std::size(values)))];
    }

    // The usual value is a number from 1500000000 to 1699999999 written as text. The odd ones
    // include blanks around it, a negative number, a fraction, and 20 nines, which overflow 64
    // bits.
    QByteArray added()
    {
        const QByteArray n = QByteArray::number(1500000000 + pick(200000000));
        switch (pick(30)) {
        case 0: return n;
        case 1: return "\" " + n + " \"";
        case 2: return "\"abc\"";
        case 3: return "\"\"";
        case 4: return "\"-5\"";
        case 5: return "\"1.5\"";
        case 6: return "\"99999999999999999999\"";
        // A number with an exponent: 1.6e9 equals 1600000000 and so lies inside the usual range.
        case 7: return "1.6e9";
        case 8: return "null";
        default: return '"' + n + '"';
        }
    }

    // Fields the catalog digests do not need but a reader has to step over, nested arrays and
    // objects among them. The text is empty or starts with a comma, because entry() appends it to
    // a field already there.
    QByteArray extras()
    {
        switch (pick(12)) {
        case 0: return ",\"backdrop_path\":[\"http:\\/\\/img.example.net\\/b1.jpg\",\"b2\"]";
        case 1: return ",\"backdrop_path\":{\"x\":[1,2,{\"y\":null}]}";
        case 2: return ",\"is_adult\":false,\"tmdb\":null";
        case 3: return ",\"rating_5based\":3.5,\"custom_sid\":null,\"direct_source\":\"\"";
        default: return "";
        }
    }

    QByteArray entry(int i, bool films)
    {
        // Five draws in 400, about one entry in 80, give a value without any film or series field:
        // null, a number, a string, an array or an empty object.
        switch (pick(400)) {
        case 0: return "null";
        case 1: return "42";
        case 2: return "\"a string\"";
        case 3: return "[1,2]";
        case 4: return "{}";
        default: break;
        }
        QList<QByteArray> fields;
        const QByteArray idKey = films ? "stream_id" : "series_id";
        if (pick(100) != 0)
            fields << "\"" + idKey + "\":" + id(i);
        if (pick(100) != 0)
            fields << (pick(200) == 0 ? "\"na\\u006de\":" : "\"name\":") + name();
        if (pick(150) == 0)
            fields << "\"name\":" + name(); // a duplicate key
        if (pick(10) != 0)
            fields << "\"category_id\":" + categoryId();
        const QByteArray image = films ? "stream_icon" : "cover";
        switch (pick(6)) {
        case 0: break;
        case 1: fields << "\"" + image + "\":null"; break;
        case 2: fields << "\"" + image + "\":\"\""; break;
        // The entry's position in hexadecimal makes the address its own: entry 255 gets ff.jpg.
        // The slashes are escaped as \/, which a reader must turn back into plain ones.
        default: fields << "\"" + image + "\":\"http:\\/\\/img.example.net\\/p\\/" + QByteArray::number(i, 16) + ".jpg\"";
        }
        // The year comes as a number, as text, or not at all; it can also be empty beside a full
        // release date, or be given only by a release date that holds just a year.
        switch (pick(6)) {
        case 0: break;
        case 1: fields << "\"year\":" + QByteArray::number(1950 + pick(75)); break;
        case 2: fields << "\"year\":\"\",\"releaseDate\":\"2001-05-0" + QByteArray::number(1 + pick(9)) + "\""; break;
        case 3: fields << "\"releaseDate\":\"19" + QByteArray::number(50 + pick(50)) + "\""; break;
        default: fields << "\"year\":\"" + QByteArray::number(1950 + pick(75)) + "\"";
        }
        if (pick(8) != 0)
            fields << "\"rating\":" + rating();
        // Seven entries in ten have only "added", one has only "last_modified", one has both with
        // separate values, and one has neither.
        switch (pick(10)) {
        case 0: fields << "\"last_modified\":" + added(); break;
        case 1: break;
        case 2: fields << "\"added\":" + added() + ",\"last_modified\":" + added(); break;
        default: fields << "\"added\":" + added();
        }
        if (films) {
            static const char *const extensions[] = {"\"mkv\"", "\"mp4\"", "null", "\"\"", "\" MKV \"", "5", "\"avi\""};
            if (pick(5) != 0)
                fields << "\"container_extension\":" + QByteArray(extensions[pick(int(std::size(extensions)))]);
            fields << "\"stream_type\":\"movie\",\"num\":" + QByteArray::number(i + 1);
        }
        // Appended to the last field rather than added as one of its own: an empty string in the
        // list would leave two commas in a row after the join. The extra fields then move together
        // with that field in the shuffle.
        fields.last() += extras();
        // Field order varies between panels.
        for (int k = int(fields.size()) - 1; k > 0; --k)
            if (pick(4) == 0)
                std::swap(fields[k], fields[pick(k + 1)]);
        return '{' + fields.join(pick(30) == 0 ? ", " : ",") + '}';
    }
};

// Digests of the program at the commit before the SIMD reader (same seed, same generator).
const QHash<QByteArray, QByteArray> kGolden{
    {"BROKEN_CONTROL", "e4d7c290ea37772e9309b4309345a8a6b2a445d633a85132f6d00af3bb150693"},
    {"BROKEN_DATE", "error: Connexion refusée par le serveur"},
    {"BROKEN_DEEP", "error: Connexion refusée par le serveur"},
    {"BROKEN_EMPTY", "error: Connexion refusée par le serveur"},
    {"BROKEN_ESCAPEDHEAD", "5d8bdb902bbe67d2568f17ac80592edbac74f3307101ba31dee08d2e248ed540"},
    {"BROKEN_FOREIGN", "error: Connexion refusée par le serveur"},
    {"BROKEN_GARBAGE", "error: Connexion refusée par le serveur"},
    {"BROKEN_HUGE", "error: Connexion refusée par le serveur"},
    {"BROKEN_NEST500", "88b79caa52ca5519de4e9d73605ae5a5050dbb819d315e9d3a28c2c4cae3582c"},
    {"BROKEN_NOBRACE", "error: Connexion refusée par le serveur"},
    {"BROKEN_NONE", "fa55b2fb517a6afeca4d736d2e4e0bcca87e0ed43e19b3894ff2871cce53b944"},
    // Was "error: std::exception": the worker's exception lost its text on the way to the page.
    {"BROKEN_OBJECT", "error: liste films invalide"},
    {"BROKEN_ONE", "88b79caa52ca5519de4e9d73605ae5a5050dbb819d315e9d3a28c2c4cae3582c"},
    {"BROKEN_SPLITNAME", "8da0947143b731c57ce84a323ebccec102e606340d88bdd0555a99ea903a81aa"},
    {"BROKEN_SURROGATE", "232c39da1d665afa69e7aec0ded2c2b0ba9b03f17e7a4f8d2eff6fa44eb4b9bd"},
    {"BROKEN_TINY", "error: Connexion refusée par le serveur"},
    {"BROKEN_TRUNCATED", "error: Connexion refusée par le serveur"},
    {"BROKEN_TWICE", "0f9535c8c24bcf04b4a812aee2ed99a69d59630b14d332b098bacd11316cd645"},
    {"BROKEN_UTF8", "error: Connexion refusée par le serveur"},
    {"CATEGORIES", "285"},
    {"FILMS_FILE", "7fc2230cde1b8f9da26c83bd51f6ebceb870b13e417bd318f04d86e64da02e1b"},
    {"FILMS_INPUT", "c69a06df7ceb54e58c3278c59816555c7b559b8277066bfc2ee3fd58f5b065a7"},
    {"FILMS_PAGE", "ec46d2ffa184e16d19f434c0f7276d5e79c3629a9e1772c4042aa980d822d550"},
    {"ITEMS", "55758"},
    {"REAL", "8959f240740b7303a7dddf8bdb5085a196e6e5304e3516412ca428526eabe202"},
    {"SEARCH", "a0ce36a60f78306daea678135572d0c569fa14985e40f8473eac199078c65c73"},
    {"SERIES_FILE", "0c0be7ad60e121b604611f97c147b6a8097bd0f0bf9ef4f8201b00a4ae4e01ee"},
    {"SERIES_FILE_ENCODED", "b407f8d9beff3cd7cb7b71aab2357b08ae8a0a0a710acfd3c8f870087f215f4a"},
    {"SERIES_INPUT", "dd727c4a3534206f8fabf5193c06ac889155d38009be4fed3cd86a8d521aedd3"},
    {"SERIES_PAGE", "aeb6bb7e4550dc8471f7fbb4b5401517f6d71c5a9b1b79800c967ae8acb88225"},
    {"TOOL_FILMS", "7c0f716e9d1400c8a10d2b5f4046f1aaa373061b633e1f31aef464fc23c9304d"},
};

QByteArray sha(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// One line per item, every field the page shows or uses.
void addItem(QByteArray &out, const VynVodItem &item)
{
    // Names may hold tabs and line breaks themselves. That does no harm, as the text is only
    // hashed and never split into fields again.
    out += item.id.toUtf8() + '\t' + item.name.toUtf8() + '\t' + item.categoryId.toUtf8() + '\t' + item.image.toUtf8()
        + '\t' + item.year.toUtf8() + '\t' + item.rating.toUtf8() + '\t' + item.extension.toUtf8() + '\t'
        + QByteArray::number(item.added) + '\t' + item.alternativeIds.join(u',').toUtf8() + '\t'
        + vynVodSubtitle(item).toUtf8() + '\n';
}

// The page as a person walks it: every category entry, then the items it shows.
QByteArray pageText(VynCategoryPageState &page)
{
    QByteArray out;
    // The category list goes in first with its counts, so a wrong count changes the digest even
    // when the items below are right.
    for (const auto &c : page.categoryEntries())
        out += c.name.toUtf8() + '\t' + QByteArray::number(c.count) + '\t' + c.id.toUtf8() + '\n';
    for (int c = 0; c < page.categoryEntries().size(); ++c) {
        // The visible rows belong to the selected category, so the selection has to come before
        // visibleCount() and visibleItem().
        page.selectCategory(c);
        out += "== " + QByteArray::number(c) + '\n';
        // The first category lists every item in full; the others by position.
        for (int row = 0; row < page.visibleCount(); ++row) {
            if (c == 0)
                addItem(out, page.visibleItem(row));
            else
                out += page.visibleItem(row).id.toUtf8() + ',';
        }
        out += '\n';
    }
    return out;
}

// Waits for the load and returns either the page's text or "error: " and the page's message.
// brokenFiles() tells the two apart by that prefix; the other cases hash the result, so there a
// failed load shows as a mismatch.
QByteArray loadPage(VynCategoryPageState &page)
{
    vynWaitFor(page.load());
    if (page.loading() || !page.loadError().isEmpty())
        return "error: " + page.loadError().toUtf8();
    return pageText(page);
}

// Writes each record as one JSON line and then, for every kind and query, the row numbers found.
// The results are positions, so the order of the records counts as well as their content.
QByteArray searchText(const VynLibraryIndex &index)
{
    QByteArray out;
    for (int row = 0; row < index.size(); ++row)
        out += QJsonDocument(index.record(row).toJson()).toJson(QJsonDocument::Compact) + '\n';
    const QStringList queries{"", "le", "voyage", "vague hd", "é", "ét", "chaîne 1", "fhd", "film", "1", "  ", "zz",
                              "[vf]", "فيلم", "genre", "\t", "ligne\ndeux"};
    for (int kind = 0; kind < vynLibraryKinds().size(); ++kind)
        for (const QString &q : queries) {
            // The heading names the kind and the query, so results that move from one query to
            // another change the digest.
            out += "== " + QByteArray::number(kind) + ' ' + q.toUtf8() + '\n';
            for (int row : index.visible(kind, vynLibraryQuery(q)))
                out += QByteArray::number(row) + ',';
            out += '\n';
        }
    return out;
}
} // namespace

// Qt Test runs the slots in the order they are declared. initTestCase() builds the library, the
// raw catalogs and the live cache once; each case then stores the content files it needs, and the
// cases that load pages or records in this process empty the tables in memory first. So a case
// does not lean on what an earlier one left behind.
class TstContentScale : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the library is gone when the
    // folder with its database is removed.
    std::unique_ptr<VynLibrary> m_library;
    std::unique_ptr<VynClock::Manual> m_clock;
    QString m_key;
    // The server's bytes as generated, made once and not changed afterwards, so every case can
    // store the same catalogs again.
    QByteArray m_films, m_series, m_filmCategories, m_seriesCategories;
    // Filled by expect() and emptied by cleanup() after each case or data row.
    QStringList m_mismatches;

    // Compares with the digest the program gave before; every mismatch of a case is reported.
    void expect(const QByteArray &name, const QByteArray &actual)
    {
        // A name without an entry gives an empty digest and so counts as a mismatch. The report
        // holds the actual value too, so one run shows all the differences of a case.
        const QByteArray golden = kGolden.value(name);
        if (actual != golden)
            m_mismatches << QString::fromUtf8(name + ": " + actual + " (expected " + golden + ')');
    }

    QString data() const { return m_dir.filePath(QStringLiteral("data")); }
    QString file(const QString &name) const { return data() + u'/' + name; }

    QByteArray readFile(const QString &name) const
    {
        // A file that cannot be opened gives empty bytes; in cacheFiles() this appears as a
        // mismatch of the digest.
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        // A failed check leaves only this helper: the case is marked as failed, but its caller
        // goes on. The file is closed on return, so the bytes are written out before a page reads
        // them.
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // Stores a catalog as a download does: the server's own bytes.
    void store(const QString &name, const QByteArray &bytes)
    {
        // Hands over both the parsed values and the raw bytes, and waits until the write is done,
        // so that the caller can read the file at once.
        vynWaitFor(vynWriteContentCache(name, QJsonDocument::fromJson(bytes).array(), bytes));
    }
    void storeAll()
    {
        store(kVynVodCategoriesCache, m_filmCategories);
        store(kVynVodStreamsCache, m_films);
        store(kVynSeriesCategoriesCache, m_seriesCategories);
        store(kVynSeriesCache, m_series);
    }

private slots:
    void cleanup()
    {
        const QString report = m_mismatches.join(u'\n');
        // Emptied before the check, because QVERIFY2 returns on failure and the next case would
        // otherwise report the same mismatches again.
        m_mismatches.clear();
        QVERIFY2(report.isEmpty(), qPrintable(report));
    }

    void initTestCase()
    {
        // Set before the first file is written, as "saved_at" is local time. The vyn-tool process
        // started later inherits the variable.
        qputenv("TZ", "UTC");
        // Moves Qt's standard folders to test locations, so the run does not touch the user's own
        // files.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QDir().mkpath(data()));
        // The library of the folder as vyn-tool opens it, so the tool finds the same source.
        const QString service = QStringLiteral("VYN Player (vyn-tool ") + data() + u')';
        m_library = std::make_unique<VynLibrary>(data() + QStringLiteral("/vyn_preferences.sqlite"), service);
        vynWaitFor(m_library->init());
        // The server is a local port where nothing is expected to answer. A page that cannot use
        // its file then ends in the connection error that kGolden lists.
        vynWaitFor(m_library->setStrings({{QStringLiteral("vyn_playlist_type"), QStringLiteral("xtream")},
                                          {QStringLiteral("vyn_xtream_server"), QStringLiteral("http://127.0.0.1:9")},
                                          {QStringLiteral("vyn_xtream_username"), QStringLiteral("scale user")},
                                          {QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral("scale pw")}}));
        vynWaitFor(m_library->reloadSource());
        // vyn-tool opens the same database from another process, so the settings have to be
        // written out before it starts.
        vynWaitFor(m_library->waitForWrites());
        VynCatalogEnv::use(m_library.get(), data());
        m_clock = std::make_unique<VynClock::Manual>(kNow);

        // Films and series each have their own generator and title list, so a change to the film
        // list leaves the series bytes as they are.
        Generator films(kSeed);
        m_filmCategories = films.categories(300, "category_id");
        m_films = films.list(kFilms, true);
        Generator series(kSeed + 1);
        m_seriesCategories = series.categories(120, "category_id");
        m_series = series.list(kSeries, false);

        QJsonArray categories;
        for (int c = 0; c < 400; ++c)
            categories.append(QJsonObject{{"category_id", QString::number(c + 1)},
                                          {"category_name", c % 25 == 0 ? QStringLiteral("Radio %1").arg(c + 1)
                                                                        : QStringLiteral("Bouquet %1").arg(c + 1)}});
        QJsonArray channels;
        std::mt19937 rng(kSeed + 2);
        for (int i = 0; i < kChannels; ++i) {
            // 50,000 entries share 12,500 channel numbers, about four entries each, so names and
            // guide ids repeat across the list.
            const int channel = int(rng() % (kChannels / 4));
            // Values in braces are evaluated from left to right, so the quality is drawn before
            // the category. Moving these fields would change the channels and with them the SEARCH
            // digest.
            channels.append(QJsonObject{{"name", QStringLiteral("FR: Chaîne %1 %2").arg(channel).arg(rng() % 2 ? "HD" : "FHD")},
                                        {"stream_id", i + 1},
                                        {"category_id", QString::number(rng() % 400 + 1)},
                                        {"stream_icon", ""},
                                        {"epg_channel_id", QStringLiteral("ch%1.fr").arg(channel)},
                                        {"url", QStringLiteral("http://127.0.0.1:9/live/u/p/%1.ts").arg(i + 1)}});
        }
        // Written once for the whole run; storeAll() replaces only the film and series files.
        vynWaitFor(vynWriteLiveCache(categories, channels));
        // Read after reloadSource(), so it is the key of the source set above. brokenFiles()
        // writes it into its files.
        m_key = m_library->sourceKey();
    }

    void cleanupTestCase()
    {
        // The environment was given a plain pointer to the library, so it is cleared before the
        // library is reset and later destroyed.
        VynCatalogEnv::use(nullptr, QString());
        // Null when initTestCase() failed before creating it.
        if (m_library) {
            vynWaitFor(m_library->removeValue(QString::fromLatin1(VynLibrary::kPasswordKey)));
            vynWaitFor(m_library->reset());
        }
    }

    // The files written from the server's bytes, and from the values encoded again.
    void cacheFiles()
    {
        // The inputs are checked first: if these two differ, the generator has changed, and the
        // other mismatches say nothing about the cache.
        expect("FILMS_INPUT", sha(m_films));
        expect("SERIES_INPUT", sha(m_series));
        storeAll();
        expect("FILMS_FILE", sha(readFile(kVynVodStreamsCache)));
        expect("SERIES_FILE", sha(readFile(kVynSeriesCache)));
        // Without the raw bytes the writer has to encode the values itself. The file differs from
        // the one above and has a digest of its own.
        vynWaitFor(vynWriteContentCache(kVynSeriesCache, QJsonDocument::fromJson(m_series).array()));
        expect("SERIES_FILE_ENCODED", sha(readFile(kVynSeriesCache)));
    }

    // The pages read the files (own form, then the form another writer leaves) as a fresh start does.
    void pages_data()
    {
        QTest::addColumn<bool>("indented");
        QTest::newRow("as written") << false;
        QTest::newRow("indented by another writer") << true;
    }
    void pages()
    {
        QFETCH(bool, indented);
        storeAll();
        // Qt writes object keys sorted, so in this form "data" comes before "saved_at" and
        // "source", and of a duplicate key only one value is left. Both rows must still give the
        // same page digests.
        if (indented)
            for (const QString &name : {kVynVodStreamsCache, kVynSeriesCache})
                writeFile(name, QJsonDocument::fromJson(readFile(name)).toJson(QJsonDocument::Indented));
        // The SIMD reader takes the program's own form; another form goes to the whole-document reader.
        QCOMPARE(bool(vynReadContentListFile(file(kVynVodStreamsCache), VynListKind::Films)), !indented);
        QCOMPARE(bool(vynReadContentListFile(file(kVynSeriesCache), VynListKind::Series)), !indented);
        // Without this the pages could take the catalogs an earlier case left in memory and would
        // not read the files.
        vynResetContentCacheTables();
        VynFilmsPageState films;
        const QByteArray filmsText = loadPage(films);
        VynSeriesPageState series;
        const QByteArray seriesText = loadPage(series);
        expect("FILMS_PAGE", sha(filmsText));
        expect("SERIES_PAGE", sha(seriesText));
        // The catalogs now come from memory: the same again.
        VynFilmsPageState again;
        // No reset comes in between. This compares with the text of this run, so it checks that
        // memory and file agree even if the digest itself differs.
        QCOMPARE(sha(loadPage(again)), sha(filmsText));
    }

    void search()
    {
        storeAll();
        vynResetContentCacheTables();
        QList<VynMedia> records;
        // The records are appended kind by kind, and this order sets the row numbers that
        // searchText() writes.
        for (const QString &kind : vynLibraryKinds())
            records += vynWaitFor(vynAllMedia(kind));
        const auto index = VynLibraryIndex::build(std::move(records));
        expect("SEARCH", sha(searchText(*index)));
        // The search page's own path: every kind at once, channels' sources kept apart, parts joined.
        vynResetContentCacheTables();
        // The second path has to reach the same digest, so it must number the rows exactly as the
        // build above does.
        QList<VynKindRecords> kinds = vynWaitFor(vynIndexMedia());
        // Checked before the list is moved into the index, after which it can no longer be used.
        for (const VynKindRecords &kind : kinds)
            QVERIFY(!kind.failed);
        expect("SEARCH", sha(searchText(*VynLibraryIndex::fromKinds(std::move(kinds)))));
    }

    void tool()
    {
        storeAll();
        const QString password = m_dir.filePath(QStringLiteral("pw.txt"));
        {
            // The inner block closes the file, so its content is on disk before the tool starts.
            QFile f(password);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("scale pw\n");
        }
        for (const bool stats : {false, true}) {
            QProcess p;
            QStringList args{"films", "--data-dir", data(), "--password-file", password};
            if (stats)
                args << "--stats";
            p.start(QStringLiteral(VYN_TOOL_PATH), args);
            // Also false when the program could not be started, not only after two minutes.
            QVERIFY(p.waitForFinished(120000));
            QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
            const QByteArray out = p.readAllStandardOutput();
            if (!stats) {
                expect("TOOL_FILMS", sha(out));
                continue;
            }
            qInfo("vyn-tool films --stats: %s", out.trimmed().constData());
            const QJsonObject s = QJsonDocument::fromJson(out).object();
            // A key missing from the output reads as 0 and so shows up as a mismatch.
            expect("ITEMS", QByteArray::number(s.value(u"items").toInt()));
            expect("CATEGORIES", QByteArray::number(s.value(u"categories").toInt()));
            // Time and memory differ between machines and runs, so they are only checked to be
            // there and above zero, not compared with a digest.
            QVERIFY(s.value(u"load_ms").toDouble() > 0);
            QVERIFY(s.value(u"peak_rss_mb").toDouble() > 0);
            QVERIFY(s.contains(u"added_peak_rss_mb"));
        }
    }

    // A damaged or foreign file is no catalog: the page says so (the server cannot be reached here),
    // and the file stays as it was for the next download to replace.
    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("outcome");
        // The start of a file in the program's own form; brokenFiles() replaces KEY with the key
        // of the current source. The texts after it close the list and also the outer object.
        const QByteArray head = "{\"source\":\"KEY\",\"saved_at\":\"2026-12-15T10:00:00.000\",\"data\":";
        const QByteArray good = "[{\"stream_id\":1,\"name\":\"Un\"},{\"stream_id\":2,\"name\":\"Deux\"}]}";
        QTest::newRow("empty file") << QByteArray() << QByteArray("BROKEN_EMPTY");
        // The first 30 characters end just after the opening brace of the second film, so one
        // whole entry comes before the cut.
        QTest::newRow("truncated in the list") << head + good.left(30) << QByteArray("BROKEN_TRUNCATED");
        QTest::newRow("truncated before the last brace") << head + good.chopped(1) << QByteArray("BROKEN_NOBRACE");
        QTest::newRow("garbage after the file") << head + good + "x" << QByteArray("BROKEN_GARBAGE");
        QTest::newRow("invalid UTF-8 in a name") << head + "[{\"stream_id\":1,\"name\":\"\xff\xfe\"}]}" << QByteArray("BROKEN_UTF8");
        QTest::newRow("lone surrogate escape") << head + "[{\"stream_id\":1,\"name\":\"a\\ud800b\"}]}" << QByteArray("BROKEN_SURROGATE");
        // A raw tab, which the JSON standard does not allow inside a string. The expected outcome
        // is still a page and not an error.
        QTest::newRow("control character in a name") << head + "[{\"stream_id\":1,\"name\":\"a\tb\"}]}" << QByteArray("BROKEN_CONTROL");
        QTest::newRow("number out of range") << head + "[{\"stream_id\":1e400,\"name\":\"a\"}]}" << QByteArray("BROKEN_HUGE");
        QTest::newRow("tiny number") << head + "[{\"stream_id\":1e-400,\"name\":\"a\"}]}" << QByteArray("BROKEN_TINY");
        // With 2,000 levels this is deeper than Qt's JSON parser accepts, so the expected outcome
        // is the error. The row below stays within the limit with 500.
        QTest::newRow("deep nesting") << head + "[{\"stream_id\":1,\"name\":\"a\",\"x\":" + QByteArray(2000, '[')
                + QByteArray(2000, ']') + "}]}" << QByteArray("BROKEN_DEEP");
        // Expected to give the same digest as "one film": the nested field is read over and leaves
        // no trace on the page.
        QTest::newRow("nesting Qt still reads") << head + "[{\"stream_id\":1,\"name\":\"a\",\"x\":" + QByteArray(500, '[')
                + QByteArray(500, ']') + "}]}" << QByteArray("BROKEN_NEST500");
        // The first film's name is a},{ and so holds the very bytes that separate two entries. A
        // reader that cuts the list there without regard to strings would break it.
        QTest::newRow("split point inside a name") << head + "[{\"stream_id\":1,\"name\":\"a},{\"},{\"stream_id\":2,\"name\":\"b\"}]}"
                                                   << QByteArray("BROKEN_SPLITNAME");
        // The file is valid JSON with the right source, so it gets an error of its own instead of
        // the one for a refused connection.
        QTest::newRow("data is an object") << head + "{\"a\":1}}" << QByteArray("BROKEN_OBJECT");
        QTest::newRow("data twice") << head + "[{\"stream_id\":1,\"name\":\"a\"}],\"data\":[{\"stream_id\":2,\"name\":\"b\"}]}"
                                    << QByteArray("BROKEN_TWICE");
        QTest::newRow("foreign source") << QByteArray("{\"source\":\"other\",\"saved_at\":\"2026-12-15T10:00:00.000\",\"data\":") + good
                                        << QByteArray("BROKEN_FOREIGN");
        QTest::newRow("bad date") << QByteArray("{\"source\":\"KEY\",\"saved_at\":\"yesterday\",\"data\":") + good
                                  << QByteArray("BROKEN_DATE");
        // The escaped key reads as "saved_at", so the file is still valid and both films are
        // shown.
        QTest::newRow("escaped header") << QByteArray("{\"source\":\"KEY\",\"saved_\\u0061t\":\"2026-12-15T10:00:00.000\",\"data\":") + good
                                        << QByteArray("BROKEN_ESCAPEDHEAD");
        QTest::newRow("one film") << head + "[{\"stream_id\":1,\"name\":\"a\"}]}\n" << QByteArray("BROKEN_ONE");
        // An empty list is a valid catalog: the expected outcome is a page without films, not an
        // error.
        QTest::newRow("no film") << head + "[]}" << QByteArray("BROKEN_NONE");
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, outcome);
        store(kVynVodCategoriesCache, m_filmCategories);
        text.replace("KEY", m_key.toUtf8());
        writeFile(kVynVodStreamsCache, text);
        // Otherwise the page could show the catalog of the row before and never read this file.
        vynResetContentCacheTables();
        VynFilmsPageState films;
        const QByteArray shown = loadPage(films);
        // Errors are compared as readable text, pages by their digest; kGolden holds both forms.
        expect(outcome, shown.startsWith("error: ") ? shown : sha(shown));
        // The text already has the real key in it, so it is exactly what was written. A load that
        // repaired, replaced or removed the file would fail here.
        QCOMPARE(readFile(kVynVodStreamsCache), text);
    }

    // Real answers of several providers: the same page whichever reader takes the file.
    void realAnswers()
    {
        const QString root = QStringLiteral(VYN_SHARED_DIR "/realdata/xtream-samples");
        if (!QFileInfo(root).isDir())
            QSKIP("no real provider answers here");
        QStringList lists;
        QDirIterator it(root, {QStringLiteral("*vod*.json"), QStringLiteral("*series*.json")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            lists << it.next();
        // The order in which a folder is listed depends on the file system, and the digest covers
        // all pages joined together.
        lists.sort();
        QVERIFY(!lists.isEmpty());
        QByteArray all;
        for (const QString &path : lists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const QJsonDocument doc = QJsonDocument::fromJson(bytes);
            // Category lists and single-title answers also match the name filters but are not film
            // or series lists.
            if (!doc.isArray() || path.contains(u"categories") || path.contains(u"_info"))
                continue;
            const bool films = path.contains(u"vod");
            // Empty category lists take the place of the generated ones, so the result depends
            // only on the real answer.
            store(kVynVodCategoriesCache, "[]");
            store(kVynSeriesCategoriesCache, "[]");
            store(films ? kVynVodStreamsCache : kVynSeriesCache, bytes);
            vynResetContentCacheTables();
            std::unique_ptr<VynCategoryPageState> page;
            if (films)
                page = std::make_unique<VynFilmsPageState>();
            else
                page = std::make_unique<VynSeriesPageState>();
            all += QDir(root).relativeFilePath(path).toUtf8() + '\n' + loadPage(*page); // the same wherever the folder is
        }
        // An error text holds neither heading, so this proves that at least one film page and one
        // series page were really loaded.
        QVERIFY(all.contains("Tous les films") && all.contains("Toutes les séries"));
        expect("REAL", sha(all));
    }
};

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(TstContentScale)
#include "tst_content_scale.moc"
