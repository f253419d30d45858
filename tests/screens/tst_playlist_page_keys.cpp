// The playlist page in the real module, reached from the home and driven with key events in a window.
#include "../support/vyn_test_window.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using Keys = QList<int>;

class TstPlaylistPageKeys : public QObject
{
    Q_OBJECT

    QLibrary m_module{QStringLiteral(VYN_APP_MODULE)};
    QQuickWindow m_window;

    // Gives null when no item has the name, so tests also use it to prove that something is not on
    // screen.
    QQuickItem *item(const QString &name) { return vynFindItem(m_window.contentItem(), name); }
    QQuickItem *stack() { return item(QStringLiteral("page-stack")); }
    QQuickItem *page() { return item(QStringLiteral("playlist-page")); }
    QString focused() { return vynFocusedName(m_window); }
    QString topPage() { return stack()->property("currentItem").value<QQuickItem *>()->objectName(); }

    QVariant evaluate(QQuickItem *scope, const QString &expression) { return vynEvaluate(scope, expression); }
    // The argument is pasted after "pageState." and evaluated as QML, so the page must be open
    // when this is called.
    QVariant pageState(const QString &property) { return evaluate(page(), QStringLiteral("pageState.") + property); }
    void press(const Keys &keys)
    {
        // The 20 ms pause runs the event loop after each key, so a focus change can take effect
        // before the next key is sent. Tests rely on it when they compare the focus directly after
        // a press.
        for (int k : keys) {
            QTest::keyClick(&m_window, Qt::Key(k));
            QTest::qWait(20);
        }
    }
    void type(const QString &text)
    {
        // toLatin1 gives 0 for a character outside Latin-1, so only plain text can be typed this
        // way. URLs are set through the page state instead.
        for (QChar c : text)
            QTest::keyClick(&m_window, c.toLatin1());
    }
    QString toast()
    {
        // With no notice on screen the result is an empty string, not a failure, so callers can
        // poll with QTRY_COMPARE until the text appears.
        QQuickItem *text = item(QStringLiteral("vyn-toast-text"));
        return text ? text->property("text").toString() : QString();
    }
    void settle()
    {
        // Waits for the page transition to finish, then for one drawn frame. The spy has to exist
        // before update() is called, or the swap could be missed. If no frame comes within a
        // second, the test simply goes on.
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QSignalSpy frame(&m_window, &QQuickWindow::frameSwapped);
        m_window.update();
        frame.wait(1000);
    }
    // The page opened from the home's PLAYLIST button, focus on the name.
    void openFromHome()
    {
        // A page left open by an earlier test is reused with whatever its fields hold; startAt is
        // the helper that clears them.
        if (page())
            return;
        QTRY_COMPARE(topPage(), QStringLiteral("home-page"));
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        settle();
        // The path counts from TV, which is why the focus is awaited first: one step down and two
        // to the right end on PLAYLIST.
        press({Qt::Key_Down, Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("PLAYLIST"));
        press({Qt::Key_Return});
        QTRY_COMPARE(topPage(), QStringLiteral("playlist-page"));
        QTRY_COMPARE(focused(), QStringLiteral("playlist-name"));
        settle();
    }
    // Fresh fields of the given type, focus on the name.
    void startAt(const QString &kind)
    {
        openFromHome();
        // Clears the fields an earlier test may have filled and sets the type before moving the
        // focus, because the type decides which fields exist. Only the page's state changes here;
        // nothing is saved.
        evaluate(page(), QStringLiteral("pageState.name = ''; pageState.server = ''; pageState.username = ''; "
                                        "pageState.password = ''; pageState.m3uUrl = ''; pageState.type = '%1'; "
                                        "focusTarget('playlist-name')").arg(kind));
        QTRY_COMPARE(focused(), QStringLiteral("playlist-name"));
    }

private slots:
    void initTestCase()
    {
        // Test mode must be on before the path is asked for. Otherwise the removal below would hit
        // the user's real preferences.
        QStandardPaths::setTestModeEnabled(true);
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // SQLite keeps its write-ahead log and shared memory in the "-wal" and "-shm" files, so
        // they go together with the database, and before the module starts.
        for (const auto &suffix : {"", "-wal", "-shm"})
            QFile::remove(data + QStringLiteral("/vyn_preferences.sqlite") + QString::fromLatin1(suffix));
        // An empty string means the window started; other text is the reason shown with the
        // failure.
        const QString failure = vynStartModuleWindow(m_module, m_window);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("home-page")), 15000);
    }

    void opensFromTheHomeEmpty()
    {
        openFromHome();
        QCOMPARE(item(QStringLiteral("header-title"))->property("text").toString(), QStringLiteral("PLAYLIST"));
        QVERIFY(item(QStringLiteral("rail-settings"))->property("current").toBool()); // the marked section
        QCOMPARE(pageState(QStringLiteral("type")).toString(), QStringLiteral("xtream"));
        QVERIFY(item(QStringLiteral("playlist-help"))->property("text").toString().endsWith(QStringLiteral("• Non testé")));
        QVERIFY(item(QStringLiteral("playlist-server")));
        QVERIFY(!item(QStringLiteral("playlist-m3u")));
        QVERIFY(!item(QStringLiteral("playlist-password-notice")));
    }

    void remoteMoves_data()
    {
        // Each row gives the type to start from, the keys pressed from the name field, and the
        // focus and type expected afterwards.
        QTest::addColumn<QString>("start");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("type");
        const int up = Qt::Key_Up, down = Qt::Key_Down, left = Qt::Key_Left, right = Qt::Key_Right;
        QTest::newRow("OK on the name goes to the tile") << "xtream" << Keys{Qt::Key_Return} << "playlist-type-xtream" << "xtream";
        // The first Down reaches the tile, the fourth the password and the fifth the save button.
        QTest::newRow("down the xtream fields to save")
            << "xtream" << Keys{down, down, down, down, down} << "playlist-save" << "xtream";
        QTest::newRow("down on the M3U tile switches and moves") << "xtream" << Keys{down, right, down} << "playlist-m3u"
                                                                 << "m3u";
        QTest::newRow("xtream: up from validate to the password")
            << "xtream" << Keys{down, down, down, down, down, right, up} << "playlist-password" << "xtream";
        // The M3U form is shorter: three Downs pass the tile and the URL field and stop on save.
        // Left then reaches delete, and Up returns to the one field above.
        QTest::newRow("m3u: up from delete to the M3U field")
            << "m3u" << Keys{down, down, down, left, up} << "playlist-m3u" << "m3u";
        QTest::newRow("m3u: up from validate to the M3U field")
            << "m3u" << Keys{down, down, down, right, up} << "playlist-m3u" << "m3u";
        // Moving back onto the XTREAM tile changes the focus alone; the next row shows that OK is
        // what changes the type.
        QTest::newRow("left on the M3U tile back to XTREAM keeps the type")
            << "m3u" << Keys{down, left} << "playlist-type-xtream" << "m3u";
        QTest::newRow("OK on the XTREAM tile switches back")
            << "m3u" << Keys{down, left, Qt::Key_Return} << "playlist-server" << "xtream";
    }
    void remoteMoves()
    {
        QFETCH(QString, start);
        QFETCH(Keys, keys);
        QFETCH(QString, focus);
        QFETCH(QString, type);
        startAt(start);
        press(keys);
        QCOMPARE(focused(), focus);
        QCOMPARE(pageState(QStringLiteral("type")).toString(), type);
    }

    void passwordShownOnlyThroughTheEye()
    {
        startAt(QStringLiteral("xtream"));
        // Four Downs from the name: the tile, two fields, then the password.
        press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("playlist-password"));
        type(QStringLiteral("abc"));
        QCOMPARE(pageState(QStringLiteral("password")).toString(), QStringLiteral("abc"));
        // The same item is kept through both toggles, so the eye must change the field's mode in
        // place, leaving the text in it.
        QQuickItem *field = item(QStringLiteral("playlist-password"));
        QCOMPARE(field->property("echoMode").toInt(), 2); // TextInput.Password
        QCOMPARE(field->property("passwordCharacter").toString(), QStringLiteral("•"));
        press({Qt::Key_Right}); // at the end of the text: on to the eye button
        QCOMPARE(focused(), QStringLiteral("playlist-password-eye"));
        press({Qt::Key_Return});
        // 0 is TextInput.Normal, the readable text.
        QCOMPARE(field->property("echoMode").toInt(), 0);
        press({Qt::Key_Return});
        QCOMPARE(field->property("echoMode").toInt(), 2);
    }

    void validationFocusesTheOffendingField_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("m3u");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("message");
        // The server is empty in this row too, so it also proves that the name is checked first.
        QTest::newRow("no name") << "xtream" << "" << "" << "playlist-name" << "Donne un nom à la playlist.";
        QTest::newRow("no server") << "xtream" << "Maison" << "" << "playlist-server" << "Entre l’URL du serveur.";
        QTest::newRow("capital scheme") << "m3u" << "Maison" << "HTTP://h/l.m3u" << "playlist-m3u"
                                        << "Entre une URL M3U valide.";
    }
    void validationFocusesTheOffendingField()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, m3u);
        QFETCH(QString, focus);
        QFETCH(QString, message);
        startAt(kind);
        type(name);
        if (!m3u.isEmpty())
            evaluate(page(), QStringLiteral("pageState.m3uUrl = '%1'").arg(m3u));
        // Jumps straight to the button, so the rows need no key path of their own for each type.
        evaluate(page(), QStringLiteral("focusTarget('playlist-validate')"));
        QTRY_COMPARE(focused(), QStringLiteral("playlist-validate"));
        press({Qt::Key_Return});
        QTRY_COMPARE(focused(), focus);
        QTRY_COMPARE(toast(), message);
        // A refused form must not leave the page busy.
        QVERIFY(!pageState(QStringLiteral("busy")).toBool());
    }

    void deleteAsksFirst()
    {
        startAt(QStringLiteral("m3u"));
        type(QStringLiteral("Salon"));
        evaluate(page(), QStringLiteral("pageState.m3uUrl = 'http://127.0.0.1:9/list.m3u'"));
        press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}); // ENREGISTRER
        QTRY_COMPARE(toast(), QStringLiteral("Playlist enregistrée"));
        // Loads a second, temporary page state from the store and reads its name. This shows what
        // was really saved, whatever the open page's fields say.
        const auto storedName = [this] {
            return evaluate(page(), QStringLiteral("(function() { const s = Qt.createQmlObject('import Vyn; "
                                                   "VynPlaylistPageState {}', root); s.load(); const n = s.name; "
                                                   "s.destroy(); return n })()")).toString();
        };
        QCOMPARE(storedName(), QStringLiteral("Salon"));

        // Focus is still on save after the OK, so one Left reaches delete.
        press({Qt::Key_Left, Qt::Key_Return}); // SUPPRIMER
        // The dialog opens on cancel, so a second OK pressed by habit deletes nothing.
        QTRY_COMPARE(focused(), QStringLiteral("ANNULER"));
        QCOMPARE(item(QStringLiteral("dialog-title"))->property("text").toString(), QStringLiteral("Supprimer la playlist ?"));
        QCOMPARE(item(QStringLiteral("dialog-text"))->property("text").toString(),
                 QStringLiteral("Les identifiants et les chaînes enregistrés sur cet appareil seront effacés."));
        QDir().mkpath(QStringLiteral(VYN_BINARY_DIR "/screenshots"));
        QTest::qWait(250);
        m_window.grabWindow().save(QStringLiteral(VYN_BINARY_DIR "/screenshots/playlist-delete-dialog.png"));
        press({Qt::Key_Return}); // ANNULER
        QTRY_VERIFY(!item(QStringLiteral("dialog-title")));
        // Leaves time for a late deletion to show before the fields and the store are checked.
        QTest::qWait(100);
        QCOMPARE(pageState(QStringLiteral("name")).toString(), QStringLiteral("Salon"));
        QCOMPARE(pageState(QStringLiteral("type")).toString(), QStringLiteral("m3u"));
        QCOMPARE(storedName(), QStringLiteral("Salon"));

        // Sets the focus explicitly, so the second round does not depend on where closing the
        // dialog left it.
        evaluate(page(), QStringLiteral("focusTarget('playlist-delete')"));
        press({Qt::Key_Return});
        QTRY_COMPARE(focused(), QStringLiteral("ANNULER"));
        press({Qt::Key_Right});
        QCOMPARE(focused(), QStringLiteral("SUPPRIMER"));
        press({Qt::Key_Return});
        QTRY_COMPARE(toast(), QStringLiteral("Playlist supprimée"));
        QTRY_COMPARE(focused(), QStringLiteral("playlist-name"));
        QCOMPARE(pageState(QStringLiteral("name")).toString(), QString());
        QCOMPARE(pageState(QStringLiteral("m3uUrl")).toString(), QString());
        QCOMPARE(pageState(QStringLiteral("type")).toString(), QStringLiteral("xtream"));
        // Clearing the fields is not enough: the stored playlist must be gone as well. QString
        // compares null and empty as equal.
        QCOMPARE(storedName(), QString());
        QCOMPARE(pageState(QStringLiteral("status")).toString(), QStringLiteral("Non testé"));
    }

    void screenshot()
    {
        startAt(QStringLiteral("xtream"));
        type(QStringLiteral("Maison"));
        evaluate(page(), QStringLiteral("pageState.server = 'http://serveur.exemple:8080'; pageState.username = 'salon'; "
                                        "pageState.password = 'secret'"));
        press({Qt::Key_Down});
        QCOMPARE(focused(), QStringLiteral("playlist-type-xtream"));
        QDir().mkpath(QStringLiteral(VYN_BINARY_DIR "/screenshots"));
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("vyn-toast-box")), kVynWindowWaitMs); // an earlier notice has gone
        QTest::qWait(250); // the 120 ms animations settle
        QVERIFY(m_window.grabWindow().save(QStringLiteral(VYN_BINARY_DIR "/screenshots/playlist-page.png")));
    }

    void englishTranslatesEveryText()
    {
        startAt(QStringLiteral("xtream"));
        evaluate(page(), QStringLiteral("VynLibrary.set('vyn_app_language', 'en')"));
        QTRY_COMPARE(evaluate(page(), QStringLiteral("VynLibrary.languageCode")).toString(), QStringLiteral("en"));
        const auto label = [this](const char *button) {
            return vynFindItem(item(QString::fromLatin1(button)), QStringLiteral("label"))->property("text").toString();
        };
        QTRY_COMPARE(label("playlist-save"), QStringLiteral("SAVE"));
        QCOMPARE(label("playlist-validate"), QStringLiteral("VALIDATE AND LOAD"));
        QCOMPARE(label("playlist-delete"), QStringLiteral("DELETE"));
        QCOMPARE(item(QStringLiteral("playlist-title"))->property("text").toString(), QStringLiteral("PLAYLIST SETUP"));
        QCOMPARE(item(QStringLiteral("header-title"))->property("text").toString(), QStringLiteral("PLAYLIST"));
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("vyn-toast-box")), kVynWindowWaitMs);
        QTest::qWait(250);
        QVERIFY(m_window.grabWindow().save(QStringLiteral(VYN_BINARY_DIR "/screenshots/playlist-page-en.png")));
        evaluate(page(), QStringLiteral("VynLibrary.set('vyn_app_language', 'fr')"));
        QTRY_COMPARE(label("playlist-save"), QStringLiteral("ENREGISTRER"));
    }

    void backReturnsToTheOpener()
    {
        openFromHome();
        evaluate(page(), QStringLiteral("pageState.name = 'Chambre'; pageState.type = 'm3u'; "
                                        "pageState.m3uUrl = 'http://127.0.0.1:9/l.m3u'; pageState.save()"));
        QTRY_COMPARE(toast(), QStringLiteral("Playlist enregistrée"));
        press({Qt::Key_Escape});
        QTRY_COMPARE(topPage(), QStringLiteral("home-page"));
        // A depth of 1 proves the page was popped, not that a second home was pushed on top of it.
        QCOMPARE(stack()->property("depth").toInt(), 1);
        QTRY_COMPARE(focused(), QStringLiteral("TV"));
        // The home reads the stored playlist again.
        QTRY_VERIFY(item(QStringLiteral("home-playlist"))->property("text").toString().endsWith(QStringLiteral("Chambre")));

        // The header's back button does the same.
        openFromHome();
        // Focuses the header button directly, then presses OK on it, to cover the second way back.
        item(QStringLiteral("playlist-back"))->forceActiveFocus();
        press({Qt::Key_Return});
        QTRY_COMPARE(topPage(), QStringLiteral("home-page"));
        QCOMPARE(stack()->property("depth").toInt(), 1);
    }
};

// Supplies main() and runs the private slots. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TstPlaylistPageKeys)
#include "tst_playlist_page_keys.moc"
