// Every text the pages show is in the interface language: the real module in its window is walked
// page by page in French and then in each other language, and what the views show is read back.
// A text shown as its French source although the language translates it, or a text that stays the
// same as in French without being content of the catalog or a word the translations keep as it is,
// is a text no translator can reach.
#include "vyn_e2e_case.h"
#include "vyn_test_streams.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {
const QStringList kLanguages{"en", "es", "it", "de", "pt", "ru", "ar", "zh", "ja", "ko", "tr"};
// Shown as they are in every language: the names the test catalog gives, what the user typed (the
// playlist's name, account and server), each language's own name in the language list, and the
// player engine's name and version.
const QStringList kContent{"Infos Monde", "Alpha Info", "Beta Sport", "Cinéma Essai", "Le Grand Essai", "Radio Essai",
                           "Maison", "Série Essai", "Essais", "Premier Essai", "Une histoire d’essai.", "lea", "s3cret pass", "http://127.0.0.1:", "libmpv",
                           "Français", "English", "Español", "Italiano", "Deutsch", "Português", "Русский", "العربية",
                           "中文", "日本語", "한국어", "Türkçe"};

// French source → translation of one language's file, finished translations only.
QHash<QString, QString> readTranslations(const QString &code)
{
    QHash<QString, QString> out;
    QFile file(QStringLiteral(VYN_SOURCE_DIR "/translations/vyn_") + code + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            if (!unfinished && !text.isEmpty())
                out.insert(source, text);
        }
    }
    return out;
}

// Every text a visible item shows (its text, a field's placeholder), keyed by the item's place.
void collect(QQuickItem *item, const QString &path, QHash<QString, QString> &out)
{
    if (!item || !item->isVisible() || item->opacity() <= 0.0)
        return;
    const QString here = path + u'/' + (item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName());
    for (const char *name : {"text", "placeholderText"}) {
        const QVariant v = item->property(name);
        if (v.typeId() == QMetaType::QString && !v.toString().trimmed().isEmpty()
            && QByteArray(item->metaObject()->className()).contains("Text"))
            out.insert(here + u'#' + QLatin1String(name), v.toString());
    }
    const auto children = item->childItems();
    for (int i = 0; i < children.size(); ++i)
        collect(children.at(i), here + u'[' + QString::number(i) + u']', out);
}
} // namespace

class TstTranslationWalk : public VynE2eCase
{
    Q_OBJECT

    QHash<QString, QHash<QString, QString>> m_french; // page → place → text, in French
    QSet<QString> m_guideTitles; // what the test server's guide airs on its channels around now

    void goHome()
    {
        for (int i = 0; i < 6 && topName() != QLatin1String("home-page"); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
            press(Qt::Key_Escape, 300);
        }
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_VERIFY(settled());
    }
    // From the home: the card or button `name`, opened with OK.
    void open(const QString &name, const QString &page, bool button)
    {
        goHome();
        // The home gives the focus back to the card it was left from: the first card, then on.
        press(Qt::Key_Up);
        if (!walkTo(Qt::Key_Left, QStringLiteral("TV")))
            walkTo(Qt::Key_Right, QStringLiteral("TV"));
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        if (button)
            press(Qt::Key_Down);
        // Along the row in reading order: leftwards when the interface reads right to left.
        const bool rtl = vynEvaluate(topPage(), QStringLiteral("VynLibrary.isRtl")).toBool();
        QStringList seen{focused()};
        for (int i = 0; i < 8 && focused() != name; ++i) {
            press(rtl ? Qt::Key_Left : Qt::Key_Right);
            seen << focused();
        }
        QVERIFY2(focused() == name, qPrintable(name + QStringLiteral(" not reached: ") + seen.join(u' ')));
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(topName(), page, 10000);
        QTRY_VERIFY(settled());
        QTest::qWait(500); // lists fill and texts settle
    }
    // OK on a view of the page on top, given the focus first (the arrows' paths are the focus
    // graph's test; this one reads texts).
    void activate(const QString &name)
    {
        QQuickItem *view = nullptr;
        QTRY_VERIFY2((view = item(name)), qPrintable(name));
        view->forceActiveFocus();
        press(Qt::Key_Return);
    }
    void openFrom(const QString &name, const QString &page)
    {
        activate(name);
        QTRY_COMPARE_WITH_TIMEOUT(topName(), page, 10000);
        QTRY_VERIFY(settled());
        QTest::qWait(500);
    }
    // A dialog opened from the home, read, then closed with Back.
    void readDialog(const QString &button, QHash<QString, QString> &out)
    {
        goHome();
        activate(button);
        QTRY_VERIFY2(focused() != button, qPrintable(button)); // the dialog holds the focus
        QTest::qWait(300);
        collect(m_window.contentItem(), {}, out);
        press(Qt::Key_Escape, 300);
        QTRY_COMPARE(focused(), button); // and gives it back
    }
    // Fills `pages` with what every page shows: page → place → text.
    void walk(QHash<QString, QHash<QString, QString>> &pages)
    {
        goHome();
        collect(m_window.contentItem(), {}, pages[QStringLiteral("home")]);
        readDialog(QStringLiteral("QUITTER"), pages[QStringLiteral("quit-dialog")]);
        readDialog(QStringLiteral("LANGUE"), pages[QStringLiteral("language-dialog")]);
        const QList<std::tuple<QString, QString, bool>> targets{
            {"TV", "live-tv-page", false}, {"FILMS", "films-page", false}, {"SÉRIES", "series-page", false},
            {"RADIO", "radio-page", false}, {"PLAYLIST", "playlist-page", true}};
        for (const auto &[name, page, button] : targets) {
            open(name, page, button);
            collect(m_window.contentItem(), {}, pages[page]);
        }
        // The film player with its controls shown, the episodes of a series, the library's three modes.
        open(QStringLiteral("FILMS"), QStringLiteral("films-page"), false);
        openFrom(QStringLiteral("films-poster-0"), QStringLiteral("vod-player"));
        QTRY_VERIFY_WITH_TIMEOUT(vynEvaluate(topPage(), QStringLiteral("playerState.ready")).toBool(), kVynLiveStartMs);
        press(Qt::Key_Down, 300);
        collect(m_window.contentItem(), {}, pages[QStringLiteral("vod-player")]);
        press(Qt::Key_Escape, 500);
        for (const QString &mode : {QStringLiteral("favorites"), QStringLiteral("history"), QStringLiteral("search")}) {
            openFrom(QStringLiteral("rail-") + mode, QStringLiteral("library-page"));
            QTRY_VERIFY_WITH_TIMEOUT(!vynEvaluate(topPage(), QStringLiteral("pageState.loading")).toBool(), 30000);
            collect(m_window.contentItem(), {}, pages[QStringLiteral("library-") + mode]);
        }
        open(QStringLiteral("SÉRIES"), QStringLiteral("series-page"), false);
        openFrom(QStringLiteral("series-poster-0"), QStringLiteral("episodes-page"));
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 30000);
        collect(m_window.contentItem(), {}, pages[QStringLiteral("episodes-page")]);
        open(QStringLiteral("PARAMÈTRES"), QStringLiteral("settings-page"), true);
        auto *settings = topPage();
        const int sections = vynEvaluate(settings, QStringLiteral("pageState.sections.length")).toInt();
        for (int i = 0; i < sections; ++i) {
            vynEvaluate(settings, QStringLiteral("pageState.section = %1").arg(i));
            QTest::qWait(200);
            collect(m_window.contentItem(), {}, pages[QStringLiteral("settings-%1").arg(i)]);
        }
        goHome();
    }
    void setLanguage(const QString &code)
    {
        vynEvaluate(topPage(), QStringLiteral("VynLibrary.set('vyn_app_language', '%1')").arg(code));
        QTRY_COMPARE(vynEvaluate(topPage(), QStringLiteral("VynLibrary.languageCode")).toString(), code);
        QTest::qWait(300);
    }

private slots:
    void initTestCase()
    {
        startClean();
        m_server.setAccount(QStringLiteral("lea"), QStringLiteral("s3cret pass"));
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos Monde"}}});
        m_server.setCatalog(QStringLiteral("get_live_streams"),
                            QJsonArray{QJsonObject{{"stream_id", "101"}, {"name", "Alpha Info"}, {"category_id", "1"}},
                                       QJsonObject{{"stream_id", "102"}, {"name", "Beta Sport"}, {"category_id", "1"}}});
        m_server.setCatalog(QStringLiteral("get_vod_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Cinéma Essai"}}});
        m_server.setCatalog(QStringLiteral("get_vod_streams"),
                            QJsonArray{QJsonObject{{"stream_id", 7}, {"name", "Le Grand Essai"}, {"category_id", "1"},
                                                   {"stream_icon", ""}, {"container_extension", "mp4"}}});
        m_server.setCatalog(QStringLiteral("get_series_categories"),
                            QJsonArray{QJsonObject{{"category_id", "3"}, {"category_name", "Essais"}}});
        m_server.setCatalog(QStringLiteral("get_series"),
                            QJsonArray{QJsonObject{{"series_id", 9}, {"name", "Série Essai"}, {"category_id", "3"}}});
        const QJsonObject episode{{"id", "91"}, {"episode_num", 1}, {"season", 1}, {"title", "Premier Essai"},
                                  {"container_extension", "mp4"}};
        m_server.setSeriesInfo(QStringLiteral("9"), QJsonObject{{"info", QJsonObject{{"plot", "Une histoire d’essai."}}},
                                                                {"episodes", QJsonObject{{"1", QJsonArray{episode}}}}});
        const QString film = VynTestStreams::path(VynTestStreams::Kind::Video720p);
        QVERIFY(!film.isEmpty());
        m_server.addStreamFile(QStringLiteral("movie"), QStringLiteral("7.mp4"), film);
        m_server.addStreamFile(QStringLiteral("series"), QStringLiteral("91.mp4"), film);
        QVERIFY(m_server.start());
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (qint64 t = now - 86'400'000; t <= now + 86'400'000; t += 60'000)
            for (const QString &id : {QStringLiteral("101"), QStringLiteral("102")})
                m_guideTitles.insert(VynTestXtreamServer::generatedTitle(id, t));
        startOnHome();
        enterXtreamPlaylist(QStringLiteral("lea"), QStringLiteral("s3cret pass"));
        walk(m_french);
        QVERIFY(m_french.value(QStringLiteral("home")).size() > 5);
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : kLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, code);
        const QHash<QString, QString> translations = readTranslations(code);
        QVERIFY2(!translations.isEmpty(), "no translations file");
        const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
        const QRegularExpression edges(QStringLiteral("^[\\s•]+|[\\s•]+$"));
        // A fixed word: the language picker's heading stays "LANGUE" in every language; each
        // language under it is written in its own name, which is what a user lost in a language reads.
        const QStringList fixedOnPurpose{QStringLiteral("language-dialog:LANGUE")};
        setLanguage(code);
        QHash<QString, QHash<QString, QString>> pages;
        walk(pages);
        if (QTest::currentTestFailed())
            setLanguage(QStringLiteral("fr"));
        QVERIFY(!QTest::currentTestFailed());
        QStringList faults;
        for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
            const QHash<QString, QString> french = m_french.value(page.key());
            for (auto it = page->cbegin(); it != page->cend(); ++it) {
                // A word between separators ("  •  FILM") is looked up as the word.
                const QString shown = QString(it.value()).remove(edges);
                if (fixedOnPurpose.contains(page.key() + u':' + shown))
                    continue;
                const auto translated = translations.constFind(shown);
                if (translated != translations.cend() && *translated != shown) {
                    faults << page.key() + QStringLiteral(": shown in French: ") + shown;
                    continue;
                }
                const bool keptAsItIs = translated != translations.cend(); // translated as itself
                // The guide's programme titles come from the server's guide.
                const bool content = m_guideTitles.contains(shown)
                    || std::any_of(kContent.cbegin(), kContent.cend(), [&](const QString &c) { return shown.contains(c); });
                if (!keptAsItIs && !content && QString(french.value(it.key())).remove(edges) == shown && shown.contains(word))
                    faults << page.key() + QStringLiteral(": not translated: ") + shown;
            }
        }
        faults.removeDuplicates();
        setLanguage(QStringLiteral("fr"));
        QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
    }
};

QTEST_MAIN(TstTranslationWalk)
#include "tst_translation_walk.moc"
