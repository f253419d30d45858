// The settings page as a person uses it with the remote: opened from the home, every section reached
// and left with the arrows, the films' speed cycle stored, the interface language switched and back,
// a PIN set, a film that asks for it, the session locked and the PIN removed, the cache cleaned and
// the factory reset. Also the screenshots of every section and the PIN dialog in French, English and
// Arabic.
#include "vyn_e2e_case.h"
#include "vyn_async.h"
#include "vyn_library.h"
#include "vyn_secret_store.h"
#include "vyn_test_streams.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

class TstSettingsE2e : public VynE2eCase
{
    Q_OBJECT


    QVariant settings(const QString &expression)
    {
        // The page is looked up again at each call, so no pointer outlives a closed page. Without
        // the page an invalid QVariant comes back, which reads as false, 0 or an empty string.
        auto *page = item(QStringLiteral("settings-page"));
        return page ? vynEvaluate(page, expression) : QVariant();
    }
    void typeDigits(const QString &digits)
    {
        // The clicks go straight to the window, one per character, and reach whatever has the
        // focus, so the PIN field must be focused before this is called.
        for (QChar c : digits)
            QTest::keyClick(&m_window, c.toLatin1());
    }
    // The stored value of a key, read from the preference file itself.
    QVariant stored(const QString &key)
    {
        // Stays invalid when the file cannot be opened or the key has no row. That lets callers
        // tell an absent key (isValid() false) from a stored 0 or an empty text.
        QVariant value;
        {
            // A connection of its own, under its own name, leaves the application's connections
            // alone. It sees what has reached the file, so callers poll with QTRY when the write
            // may still be on its way.
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            db.setDatabaseName(dataDir() + QStringLiteral("/vyn_preferences.sqlite"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT value FROM prefs WHERE key = ?"));
                q.addBindValue(key);
                if (q.exec() && q.next())
                    value = q.value(0);
            }
            // The inner block ends here so that the query and the database handle are destroyed
            // before removeDatabase(). Qt warns that the connection is still in use if one of them
            // is left, and the name must be free for the next call.
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
        return value;
    }

    void openSettings()
    {
        for (int i = 0; i < 5 && topName() != QLatin1String("home-page"); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
            press({Qt::Key_Escape});
            QTest::qWait(300);
        }
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        press({Qt::Key_Down});
        QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("PARAMÈTRES")));
        press({Qt::Key_Return});
        QTRY_COMPARE(topName(), QStringLiteral("settings-page"));
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("settings-section-0"));
    }
    // From the section list: OK on section `index`, then Right into its panel.
    void enterSection(int index, const QString &first)
    {
        QVERIFY(focused().startsWith(QStringLiteral("settings-section-")));
        QVERIFY(walkTo(Qt::Key_Up, QStringLiteral("settings-section-0"), 6));
        for (int i = 0; i < index; ++i)
            press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("settings-section-%1").arg(index));
        press({Qt::Key_Return});
        QTRY_COMPARE(settings(QStringLiteral("pageState.section")).toInt(), index);
        if (!focused().startsWith(QStringLiteral("settings-section-"))) { // the theme tile takes the focus
            QCOMPARE(focused(), first);
            return;
        }
        press({VynLibraryIsRtl() ? Qt::Key_Left : Qt::Key_Right});
        QTRY_COMPARE(focused(), first);
    }
    bool VynLibraryIsRtl() { return settings(QStringLiteral("VynLibrary.isRtl")).toBool(); }
    // OK on a line of the open section (walking down from where the focus is).
    void activateLine(const QString &line)
    {
        const QString name = QStringLiteral("settings-line-") + line;
        if (focused() != name && !walkTo(Qt::Key_Down, name, 8))
            QVERIFY(walkTo(Qt::Key_Up, name, 8));
        press({Qt::Key_Return});
    }
    void answerPin(const QString &pin, const QString &shot = QString())
    {
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("pin-field"), kVynWindowWaitMs);
        typeDigits(pin);
        if (!shot.isEmpty())
            shoot(shot);
        press({Qt::Key_Return});
        QTRY_VERIFY(focused() != QLatin1String("pin-field"));
    }
    QString toast() { return text(QStringLiteral("vyn-toast-text")); }
    // The home, then FILMS and OK on the first poster, with the keys.
    void okOnTheFilm()
    {
        for (int i = 0; i < 5 && topName() != QLatin1String("home-page"); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
            press({Qt::Key_Escape});
            QTest::qWait(300);
        }
        QTRY_COMPARE(topName(), QStringLiteral("home-page"));
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        press({Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("FILMS"));
        press({Qt::Key_Return});
        QTRY_COMPARE(topName(), QStringLiteral("films-page"));
        QTRY_VERIFY_WITH_TIMEOUT(topPage()->property("loadFocused").toBool(), 20000);
        QTRY_COMPARE(focused(), QStringLiteral("films-category-0"));
        press({Qt::Key_Right});
        QTRY_COMPARE(focused(), QStringLiteral("films-poster-0"));
        press({Qt::Key_Return});
    }

private slots:
    void initTestCase()
    {
        startClean();
        // The same name and password are typed into the playlist page below, and factoryReset
        // later looks for this password in the secret store.
        m_server.setAccount(QStringLiteral("lea"), QStringLiteral("s3cret pass"));
        m_server.setCatalog(QStringLiteral("get_live_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}}});
        m_server.setCatalog(QStringLiteral("get_live_streams"),
                            QJsonArray{QJsonObject{{"stream_id", "101"}, {"name", "Alpha TV"}, {"category_id", "1"}}});
        // One film, to open behind the PIN.
        const QString film = VynTestStreams::path(VynTestStreams::Kind::Video720p);
        // An empty path means there is no film file to serve, so the run stops here rather than at
        // a playback timeout much later.
        QVERIFY(!film.isEmpty());
        // The file name has to match the catalogue entry below: stream_id 7 and
        // container_extension mp4 give 7.mp4.
        m_server.addStreamFile(QStringLiteral("movie"), QStringLiteral("7.mp4"), film);
        m_server.setCatalog(QStringLiteral("get_vod_categories"),
                            QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Essais"}}});
        m_server.setCatalog(QStringLiteral("get_vod_streams"),
                            QJsonArray{QJsonObject{{"stream_id", 7}, {"name", "Essai"}, {"category_id", "1"},
                                                   {"stream_icon", ""}, {"container_extension", "mp4"}}});
        m_server.setCatalog(QStringLiteral("get_series_categories"), QJsonArray{});
        m_server.setCatalog(QStringLiteral("get_series"), QJsonArray{});
        QVERIFY(m_server.start());

        startOnHome();
        enterXtreamPlaylist(QStringLiteral("lea"), QStringLiteral("s3cret pass"));
        // The cache file is written some time after the playlist is accepted. Waiting for it here
        // gives cleanTheCache a file to delete.
        QTRY_VERIFY(QFile::exists(dataDir() + QStringLiteral("/vyn_live_cache.json")));
    }

    // Every section is reached from the list and left back to it with the arrows; the list reaches
    // the rail and comes back. Screenshots of each section.
    void sectionsByArrows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << QStringLiteral("fr");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("Arabic") << QStringLiteral("ar");
    }
    void sectionsByArrows()
    {
        QFETCH(QString, language);
        openSettings();
        if (language != QLatin1String("fr")) {
            vynEvaluate(item(QStringLiteral("settings-page")), QStringLiteral("VynLibrary.set('vyn_app_language', '%1')").arg(language));
            QTRY_COMPARE(settings(QStringLiteral("VynLibrary.languageCode")).toString(), language);
        }
        const bool rtl = language == QLatin1String("ar");
        QCOMPARE(VynLibraryIsRtl(), rtl);
        const int into = rtl ? Qt::Key_Left : Qt::Key_Right;
        const int out = rtl ? Qt::Key_Right : Qt::Key_Left;
        const QStringList first = {QStringLiteral("settings-line-playlist"), QStringLiteral("settings-theme-eclipse"),
                                   QStringLiteral("settings-language-fr"), QStringLiteral("settings-line-player"),
                                   QStringLiteral("settings-line-clear-cache"), QStringLiteral("settings-line-version")};
        for (int section = 0; section < 6; ++section) {
            enterSection(section, first.at(section));
            // The panel's own vertical moves, then back to the list on the chosen section.
            press({Qt::Key_Down});
            shoot(QStringLiteral("settings-%1-%2").arg(section).arg(language));
            if (section == 3) { // the PIN dialog, and the focus back on its line after it
                activateLine(QStringLiteral("parental"));
                QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("pin-field"), kVynWindowWaitMs);
                shoot(QStringLiteral("settings-pin-dialog-%1").arg(language));
                press({Qt::Key_Escape});
                QTRY_COMPARE(focused(), QStringLiteral("settings-line-parental"));
            }
            QVERIFY2(!focused().startsWith(QStringLiteral("settings-section-")), qPrintable(focused()));
            press({out});
            if (section == 2) // from the middle of the grid, the row's first tile, then the list
                QVERIFY(walkTo(out, QStringLiteral("settings-section-2"), 3));
            QTRY_COMPARE(focused(), QStringLiteral("settings-section-%1").arg(section));
        }
        // The list hands over to the rail and takes the focus back.
        press({out});
        QVERIFY2(focused().startsWith(QStringLiteral("rail-")), qPrintable(focused()));
        press({into});
        QVERIFY2(focused().startsWith(QStringLiteral("settings-section-")), qPrintable(focused()));
        if (language != QLatin1String("fr")) {
            vynEvaluate(item(QStringLiteral("settings-page")), QStringLiteral("VynLibrary.set('vyn_app_language', 'fr')"));
            QTRY_COMPARE(settings(QStringLiteral("VynLibrary.languageCode")).toString(), QStringLiteral("fr"));
        }
    }

    // With no PIN the playlist page opens at once; Back returns to the line.
    void playlistLineOpensThePlaylistPage()
    {
        openSettings();
        enterSection(0, QStringLiteral("settings-line-playlist"));
        QCOMPARE(text(QStringLiteral("settings-value-playlist")), QStringLiteral("Xtream Codes"));
        press({Qt::Key_Return});
        QTRY_COMPARE(topName(), QStringLiteral("playlist-page"));
        QTRY_VERIFY(settled());
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("playlist-name"), kVynWindowWaitMs);
        press({Qt::Key_Escape});
        QTRY_COMPARE(topName(), QStringLiteral("settings-page"));
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), QStringLiteral("settings-line-playlist"));

        // The switch writes its key; the refresh runs under the busy flag and reports.
        activateLine(QStringLiteral("auto-refresh"));
        QTRY_VERIFY(stored(QStringLiteral("vyn_auto_refresh")).isValid()); // absent reads as on
        QCOMPARE(stored(QStringLiteral("vyn_auto_refresh")).toInt(), 0);
        activateLine(QStringLiteral("auto-refresh"));
        QTRY_COMPARE(stored(QStringLiteral("vyn_auto_refresh")).toInt(), 1);
        activateLine(QStringLiteral("refresh"));
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Catalogues actualisés"), 30000);
        QTRY_VERIFY(!settings(QStringLiteral("pageState.busy")).toBool());
        QCOMPARE(focused(), QStringLiteral("settings-line-refresh"));
    }

    void speedCycleIsStored()
    {
        openSettings();
        enterSection(3, QStringLiteral("settings-line-player"));
        QVERIFY(text(QStringLiteral("settings-value-player")).startsWith(QString::fromUtf8("VYN • libmpv ")));
        // The line ends with "…" until the libmpv version is known, so the final text is polled.
        QTRY_VERIFY(!text(QStringLiteral("settings-value-player")).endsWith(QString::fromUtf8("…")));
        QCOMPARE(text(QStringLiteral("settings-value-speed")), QString::fromUtf8("1.0×"));
        // The two lists are read in pairs. Starting from 1.0×, the first OK gives 1.25× and the
        // fifth comes round from 0.75× to 1.0×, which leaves the speed as it was.
        const QStringList shown = {"1.25×", "1.5×", "2.0×", "0.75×", "1.0×"};
        const QList<double> values = {1.25, 1.5, 2.0, 0.75, 1.0};
        for (int i = 0; i < shown.size(); ++i) {
            activateLine(QStringLiteral("speed"));
            QTRY_COMPARE(text(QStringLiteral("settings-value-speed")), shown.at(i));
            QCOMPARE(focused(), QStringLiteral("settings-line-speed"));
            // The label changes first and the file follows. An absent key reads as 0, which equals
            // none of the expected speeds, so no separate isValid() check is needed. The key left
            // behind here is one that factoryReset expects to be gone.
            QTRY_COMPARE(stored(QStringLiteral("vyn_playback_speed")).toDouble(), values.at(i));
            // The page is closed and built again in the middle of the cycle, so the label must
            // come from the kept setting. The loop then goes on from 2.0× to 0.75×.
            if (i == 2) { // 2.0× stays after leaving the page and coming back
                openSettings();
                enterSection(3, QStringLiteral("settings-line-player"));
                QCOMPARE(text(QStringLiteral("settings-value-speed")), QString::fromUtf8("2.0×"));
            }
        }
    }

    void languageToEnglishAndBack()
    {
        openSettings();
        enterSection(2, QStringLiteral("settings-language-fr"));
        QCOMPARE(text(QStringLiteral("header-title")), QStringLiteral("PARAMÈTRES"));
        press({Qt::Key_Right});
        // The focus moves to the English tile without applying it; the language changes with the
        // OK that follows.
        QCOMPARE(focused(), QStringLiteral("settings-language-en"));
        press({Qt::Key_Return});
        // At once, on the page that is shown, and the focus stays on the tile.
        QTRY_COMPARE(text(QStringLiteral("header-title")), QStringLiteral("SETTINGS"));
        QCOMPARE(text(QStringLiteral("settings-section-title")), QStringLiteral("LANGUAGE"));
        QCOMPARE(focused(), QStringLiteral("settings-language-en"));
        shoot(QStringLiteral("settings-2-en"));
        // Left returns to the French tile and Return applies it, which brings back the language
        // the next tests expect.
        press({Qt::Key_Left, Qt::Key_Return});
        QTRY_COMPARE(text(QStringLiteral("header-title")), QStringLiteral("PARAMÈTRES"));
        QCOMPARE(text(QStringLiteral("settings-section-title")), QStringLiteral("LANGUE"));
        QCOMPARE(focused(), QStringLiteral("settings-language-fr"));
        // The language code is what is stored, not the name shown on the tile.
        QCOMPARE(stored(QStringLiteral("vyn_app_language")).toString(), QStringLiteral("fr"));
    }

    void pinSetLockAndRemove()
    {
        openSettings();
        enterSection(3, QStringLiteral("settings-line-player"));
        // The lock line exists only while a PIN is set; the end of this test checks that it goes
        // away again.
        QVERIFY(!item(QStringLiteral("settings-line-lock")));
        activateLine(QStringLiteral("parental"));
        // Setting a PIN asks for it twice, so the same digits answer two dialogs in a row.
        answerPin(QStringLiteral("2580"), QStringLiteral("settings-pin-dialog-fr"));
        answerPin(QStringLiteral("2580"));
        QTRY_COMPARE(text(QStringLiteral("settings-value-parental")), QStringLiteral("Actif : PIN requis avant lecture"));
        QVERIFY(stored(QStringLiteral("vyn_pin_hash")).isValid());
        QTRY_COMPARE(focused(), QStringLiteral("settings-line-parental"));
        QTRY_VERIFY(item(QStringLiteral("settings-line-lock"))); // the line comes with the model's next rebuild

        // With the PIN the film plays; Back leaves it.
        okOnTheFilm();
        answerPin(QStringLiteral("2580"), QStringLiteral("pin-check-dialog-fr"));
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("vod-player"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(vynEvaluate(topPage(), QStringLiteral("playerState.ready")).toBool(), 60000);
        // The right PIN unlocks the whole session, not just this film, which is why the lock line
        // is needed to close it again.
        QVERIFY(vynEvaluate(topPage(), QStringLiteral("VynLibrary.unlocked")).toBool());

        // "Verrouiller maintenant" locks again: the film asks the PIN, and cancelling opens nothing.
        openSettings();
        enterSection(3, QStringLiteral("settings-line-player"));
        activateLine(QStringLiteral("lock"));
        QTRY_COMPARE(toast(), QStringLiteral("Verrouillé"));
        QVERIFY(!settings(QStringLiteral("VynLibrary.unlocked")).toBool());
        okOnTheFilm();
        QTRY_COMPARE(focused(), QStringLiteral("pin-field"));
        press({Qt::Key_Escape});
        // Cancelling must put the focus back on the poster that asked, with the films page still
        // on top and no player opened.
        QTRY_COMPARE(focused(), QStringLiteral("films-poster-0"));
        QCOMPARE(topName(), QStringLiteral("films-page"));
        openSettings();
        enterSection(3, QStringLiteral("settings-line-player"));

        // A wrong PIN leaves it on; the right one removes it.
        activateLine(QStringLiteral("parental"));
        answerPin(QStringLiteral("1111"));
        QTRY_COMPARE(toast(), QStringLiteral("Code incorrect"));
        QTRY_COMPARE(focused(), QStringLiteral("settings-line-parental"));
        QVERIFY(stored(QStringLiteral("vyn_pin_hash")).isValid());
        // The PIN check runs under the busy flag; the second attempt starts once it has ended.
        QTRY_VERIFY(!settings(QStringLiteral("pageState.busy")).toBool());
        activateLine(QStringLiteral("parental"));
        // Removing takes the current PIN once, unlike setting it.
        answerPin(QStringLiteral("2580"));
        QTRY_COMPARE(text(QStringLiteral("settings-value-parental")), QStringLiteral("Désactivé"));
        // The key is deleted rather than emptied, so its presence alone tells whether a PIN is
        // set.
        QVERIFY(!stored(QStringLiteral("vyn_pin_hash")).isValid());
        QTRY_VERIFY(!item(QStringLiteral("settings-line-lock")));
        QTRY_COMPARE(focused(), QStringLiteral("settings-line-parental"));
    }

    void cleanTheCache()
    {
        // A foreign file in the data folder whose name also ends in _cache.json. It must survive,
        // which shows that the cleaning does not go by that ending.
        const QString other = dataDir() + QStringLiteral("/notes_cache.json");
        {
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{}");
        }
        // Without the file beforehand, its absence at the end would prove nothing.
        QVERIFY(QFile::exists(dataDir() + QStringLiteral("/vyn_live_cache.json")));
        openSettings();
        enterSection(4, QStringLiteral("settings-line-clear-cache"));
        // Cancelling keeps everything.
        press({Qt::Key_Return});
        // The dialog opens on the cancel button, so a second OK pressed by mistake deletes
        // nothing.
        QTRY_COMPARE(focused(), QStringLiteral("Annuler"));
        shoot(QStringLiteral("settings-confirm-fr"));
        press({Qt::Key_Return});
        QTRY_COMPARE(focused(), QStringLiteral("settings-line-clear-cache"));
        QVERIFY(QFile::exists(dataDir() + QStringLiteral("/vyn_live_cache.json")));

        press({Qt::Key_Return});
        QTRY_COMPARE(focused(), QStringLiteral("Annuler"));
        QVERIFY(walkTo(VynLibraryIsRtl() ? Qt::Key_Left : Qt::Key_Right, QStringLiteral("Confirmer"), 3));
        press({Qt::Key_Return});
        QTRY_COMPARE(toast(), QStringLiteral("Cache supprimé"));
        // Checked without polling, because the message is expected after the files are gone.
        QVERIFY(!QFile::exists(dataDir() + QStringLiteral("/vyn_live_cache.json")));
        QVERIFY(QFile::exists(other));
        // Cleaning the cache must leave the preferences alone, the playlist among them.
        QCOMPARE(stored(QStringLiteral("vyn_playlist_type")).toString(), QStringLiteral("xtream"));
        QTRY_COMPARE(focused(), QStringLiteral("settings-line-clear-cache"));
        QFile::remove(other);
    }

    void factoryReset()
    {
        // A second handle on the same service name as the application's, so the test reads the
        // password the application saved.
        VynSecretStore secrets(VynLibrary::secretServiceName());
        // Shows that the password is in the store before the reset; its absence afterwards would
        // otherwise mean little.
        QCOMPARE(vynWaitFor(secrets.read(QStringLiteral("vyn_xtream_password"))).value_or(QString()),
                 QStringLiteral("s3cret pass"));
        // A PIN guards the reset, and goes with it.
        openSettings();
        enterSection(3, QStringLiteral("settings-line-player"));
        activateLine(QStringLiteral("parental"));
        answerPin(QStringLiteral("4321"));
        answerPin(QStringLiteral("4321"));
        QTRY_VERIFY(stored(QStringLiteral("vyn_pin_hash")).isValid());
        // enterSection needs the focus in the section list, and Left is the way out of the panel
        // in French.
        press({Qt::Key_Left});
        QTRY_VERIFY(focused().startsWith(QStringLiteral("settings-section-")));
        enterSection(4, QStringLiteral("settings-line-clear-cache"));
        activateLine(QStringLiteral("factory-reset"));
        // The PIN comes before the confirmation, so both must be passed before anything is erased.
        answerPin(QStringLiteral("4321"));
        QTRY_COMPARE(focused(), QStringLiteral("Annuler"));
        QVERIFY(walkTo(Qt::Key_Right, QStringLiteral("Confirmer"), 3));
        press({Qt::Key_Return});
        QTRY_COMPARE_WITH_TIMEOUT(topName(), QStringLiteral("home-page"), 10000);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(text(QStringLiteral("home-playlist")), QStringLiteral("PLAYLIST : Aucune playlist"));
        // The keys must be absent, not set back to default values. The speed key was written by
        // speedCycleIsStored and the PIN hash earlier in this test.
        QVERIFY(!stored(QStringLiteral("vyn_playlist_type")).isValid());
        QVERIFY(!stored(QStringLiteral("vyn_playback_speed")).isValid());
        QVERIFY(!stored(QStringLiteral("vyn_pin_hash")).isValid());
        // The running application must forget the PIN too, not just the file.
        QVERIFY(!vynEvaluate(topPage(), QStringLiteral("VynLibrary.parental")).toBool());
        QCOMPARE(vynEvaluate(topPage(), QStringLiteral("VynLibrary.languageCode")).toString(), QStringLiteral("fr"));
        // The fallback "?" differs from the expected empty value, so a read that gives no result
        // fails here instead of passing for a deleted password.
        QCOMPARE(vynWaitFor(secrets.read(QStringLiteral("vyn_xtream_password"))).value_or(QStringLiteral("?")), QString());
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
    }
};

// Generates main() with an application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstSettingsE2e)
#include "tst_settings_e2e.moc"
