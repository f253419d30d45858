// The full-screen player's view in the real module: pushed on the application's page stack without a
// session, driven with real key events through its buttons and the picture-format dialog; and the
// library live player over a local server that refuses, answers 404, goes away and comes back.
#include "../support/vyn_test_window.h"
#include "vyn_test_stream_faults.h"
#include "vyn_test_streams.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJSValue>
#include <QFile>
#include <QLibrary>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

class TstPlayerView : public QObject
{
    Q_OBJECT

    QLibrary m_module{QStringLiteral(VYN_APP_MODULE)};
    QQuickWindow m_window;

    // Looks the item up afresh on each call, because pages and dialogs come and go. The tests read
    // a null result as proof that an item is gone.
    QQuickItem *item(const QString &name) { return vynFindItem(m_window.contentItem(), name); }
    // Empty when nothing has the focus, so a comparison then fails with a readable text instead of
    // reading through a null item.
    QString focused() const
    {
        return m_window.activeFocusItem() ? m_window.activeFocusItem()->objectName() : QString();
    }
    QVariant evaluate(QQuickItem *scope, const QString &expression) { return vynEvaluate(scope, expression); }
    void key(int k) { QTest::keyClick(&m_window, Qt::Key(k)); }
    void shoot(const QString &name)
    {
        const QString dir = QStringLiteral(VYN_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        m_window.grabWindow().save(dir + u'/' + name + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                      + QStringLiteral("/vyn_preferences.sqlite"));
        const QString failure = vynStartModuleWindow(m_module, m_window);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        m_window.requestActivate();
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("home-page")) && !item(QStringLiteral("splash-page")), 15000);
        // The home settles its focus first; the player is opened over a home at rest.
        QTRY_COMPARE_WITH_TIMEOUT(focused(), QStringLiteral("TV"), kVynWindowWaitMs);
        QTest::qWait(500);
    }

    void buttonsDialogAndBack()
    {
        QQuickItem *stack = item(QStringLiteral("page-stack"));
        QVERIFY(stack);
        evaluate(stack, QStringLiteral("push('qrc:/qt/qml/Vyn/players/VynFullscreenPlayer.qml', {title: 'Info'})"));
        QTRY_VERIFY(item(QStringLiteral("fullscreen-player")));
        QQuickItem *page = item(QStringLiteral("fullscreen-player"));
        QTRY_VERIFY(evaluate(page, QStringLiteral("StackView.status === StackView.Active")).toBool());
        QTRY_COMPARE(focused(), QStringLiteral("vyn-fullscreen-player"));
        QCOMPARE(item(QStringLiteral("player-title"))->property("text").toString(), QStringLiteral("Info"));
        QCOMPARE(item(QStringLiteral("player-kind"))->property("text").toString(), QString::fromUtf8("  •  EN DIRECT"));
        QVERIFY(item(QStringLiteral("fullscreen-video")));
        QTest::qWait(300);
        shoot(QStringLiteral("player-page"));

        // Controls hidden, Up brings them back on play/pause; Right walks the row to settings.
        evaluate(page, QStringLiteral("playerState.toggleControls()"));
        QVERIFY(!evaluate(page, QStringLiteral("playerState.controlsVisible")).toBool());
        key(Qt::Key_Up);
        QVERIFY(evaluate(page, QStringLiteral("playerState.controlsVisible")).toBool());
        QCOMPARE(focused(), QStringLiteral("player-play-pause"));
        key(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("player-forward-seek"));
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("player-settings"));

        // The picture format: the current one has the focus; Back changes nothing, a choice applies.
        QVERIFY(!evaluate(page, QStringLiteral("playerState.dialogOpen")).toBool());
        key(Qt::Key_Return);
        QTRY_VERIFY(item(QStringLiteral("picture-format-dialog")));
        QTRY_COMPARE(focused(), QStringLiteral("VYN Format 0"));
        QVERIFY(evaluate(page, QStringLiteral("playerState.dialogOpen")).toBool());
        QTest::qWait(300);
        shoot(QStringLiteral("player-picture-format"));
        key(Qt::Key_Back);
        QTRY_VERIFY(!item(QStringLiteral("picture-format-dialog")));
        QCOMPARE(evaluate(page, QStringLiteral("playerState.fit")).toInt(), 0);
        QTRY_COMPARE(focused(), QStringLiteral("player-settings"));
        key(Qt::Key_Return);
        QTRY_COMPARE(focused(), QStringLiteral("VYN Format 0"));
        key(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("VYN Format 1"));
        key(Qt::Key_Return);
        QTRY_VERIFY(!item(QStringLiteral("picture-format-dialog")));
        QCOMPARE(evaluate(page, QStringLiteral("playerState.fit")).toInt(), 1);
        QCOMPARE(item(QStringLiteral("fullscreen-video"))->property("fit").toInt(), 1);
        QTRY_COMPARE(focused(), QStringLiteral("player-settings"));

        // Without a stream the track lists cannot be had: the message says so, no dialog opens.
        key(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("player-audio"));
        key(Qt::Key_Return);
        QTRY_VERIFY(item(QStringLiteral("vyn-toast-box")));
        QCOMPARE(item(QStringLiteral("vyn-toast-text"))->property("text").toString(),
                 QStringLiteral("Pistes indisponibles pour ce flux"));
        QVERIFY(!item(QStringLiteral("audio-dialog")));

        // Left alone, the controls fade out and the page itself takes the keys again.
        QVERIFY(!evaluate(page, QStringLiteral("playerState.dialogOpen")).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!evaluate(page, QStringLiteral("playerState.controlsVisible")).toBool(), kVynWindowWaitMs);
        QCOMPARE(focused(), QStringLiteral("vyn-fullscreen-player"));
        QTRY_VERIFY(!item(QStringLiteral("player-controls")));

        // Back closes the page.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item(QStringLiteral("fullscreen-player")));
        QTRY_VERIFY(item(QStringLiteral("home-page")));
    }

    // Right to left: the row is mirrored on screen and Left moves towards the settings button.
    void rightToLeftRow()
    {
        QQuickItem *stack = item(QStringLiteral("page-stack"));
        evaluate(stack, QStringLiteral("VynLibrary.set('vyn_app_language', 'ar')"));
        QTRY_VERIFY(evaluate(stack, QStringLiteral("VynLibrary.isRtl")).toBool());
        evaluate(stack, QStringLiteral("push('qrc:/qt/qml/Vyn/players/VynFullscreenPlayer.qml', {title: 'Info'})"));
        QTRY_VERIFY(item(QStringLiteral("fullscreen-player")));
        QQuickItem *page = item(QStringLiteral("fullscreen-player"));
        QTRY_VERIFY(evaluate(page, QStringLiteral("StackView.status === StackView.Active")).toBool());
        auto sceneX = [&](const char *name) { return item(QString::fromLatin1(name))->mapToScene(QPointF(0, 0)).x(); };
        QVERIFY(sceneX("player-settings") < sceneX("player-audio"));
        QVERIFY(sceneX("player-subtitles") < sceneX("player-volume"));
        QVERIFY(sceneX("player-volume") < sceneX("player-forward-seek"));
        QVERIFY(sceneX("player-forward-seek") < sceneX("player-play-pause"));
        QVERIFY(sceneX("player-play-pause") < sceneX("player-back-seek"));
        key(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("player-play-pause"));
        key(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("player-forward-seek"));
        key(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("player-volume"));
        key(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("player-subtitles"));
        QTest::qWait(250);
        shoot(QStringLiteral("player-page-rtl"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item(QStringLiteral("fullscreen-player")));
        evaluate(stack, QStringLiteral("VynLibrary.set('vyn_app_language', 'fr')"));
        QTRY_VERIFY(!evaluate(stack, QStringLiteral("VynLibrary.isRtl")).toBool());
    }

    // The track dialogs as the dialog steps open them: the first focus, the moves, and the answer.
    void trackDialogs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("properties"); // a JavaScript object
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("firstFocus");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("lastFocus");
        QTest::addColumn<QVariant>("answer"); // what the dialog closes with; null for nothing
        // Two tracks with index 1 selected, so the dialog must open with the focus on "VYN Track
        // 1".
        const QString two = QString::fromUtf8("{ titles: ['Français', 'Commentary  •  English'], selectedIndex: 1 }");
        // Up moves from track 1 to track 0 and Return answers with that index, 0.
        QTest::newRow("audio: selected track first, Up, OK")
            << "VynTrackDialog.qml" << two << "audio-dialog" << "VYN Track 1"
            << QList<int>{Qt::Key_Up, Qt::Key_Return} << "VYN Track 0" << QVariant(0);
        QTest::newRow("audio: none selected starts on the first")
            << "VynTrackDialog.qml" << "{ titles: ['A', 'B'], selectedIndex: -1 }" << "audio-dialog" << "VYN Track 0"
            << QList<int>{Qt::Key_Down, Qt::Key_Enter} << "VYN Track 1" << QVariant(1);
        QTest::newRow("audio: Back closes without a choice")
            << "VynTrackDialog.qml" << two << "audio-dialog" << "VYN Track 1"
            << QList<int>{Qt::Key_Back} << "" << QVariant();
        // Entry 0 is the "off" choice and answers -1, so the entries of real tracks are shifted by
        // one against the track index.
        QTest::newRow("subtitles: off first, OK turns them off")
            << "VynSubtitleDialog.qml" << "{ titles: ['Français', 'Piste 2'], selectedFlags: [false, false] }"
            << "subtitle-dialog" << "VYN Subtitle 0" << QList<int>{Qt::Key_Return} << "" << QVariant(-1);
        // Two Downs go from entry 0 to entry 2, and Space answers 2 - 1 = 1, the index of the
        // second track.
        QTest::newRow("subtitles: second entry")
            << "VynSubtitleDialog.qml" << "{ titles: ['Français', 'Piste 2'], selectedFlags: [false, false] }"
            << "subtitle-dialog" << "VYN Subtitle 0" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Space}
            << "VYN Subtitle 2" << QVariant(1);
        // The only track is selected, yet the focus still starts on the "off" entry.
        QTest::newRow("subtitles: Escape closes without a choice")
            << "VynSubtitleDialog.qml" << "{ titles: ['Français'], selectedFlags: [true] }"
            << "subtitle-dialog" << "VYN Subtitle 0" << QList<int>{Qt::Key_Down, Qt::Key_Escape} << "" << QVariant();
    }
    // Creates the dialog directly on the window, without a player page. An object with an answer
    // function stands in for the caller and notes whether it was called and with what. The keys
    // list must hold at least one key, because its last entry is the one that closes the dialog.
    void trackDialogs()
    {
        QFETCH(QString, file);
        QFETCH(QString, properties);
        QFETCH(QString, root);
        QFETCH(QString, firstFocus);
        QFETCH(QList<int>, keys);
        QFETCH(QString, lastFocus);
        QFETCH(QVariant, answer);
        QQuickItem *stack = item(QStringLiteral("page-stack"));
        QVERIFY(stack);
        // The function wrapper keeps its constants local and returns the opened dialog. answer
        // writes through "this", so the dialog has to call it as a method of the relay object.
        const QString open = QStringLiteral(
            "(function() { const c = Qt.createComponent('qrc:/qt/qml/Vyn/players/%1');"
            " const p = %2; p.answer = { answered: false, value: undefined,"
            "   answer: function(v) { this.answered = true; this.value = v } };"
            " const d = c.createObject(Window.window.contentItem, p); d.open(); return d })()").arg(file, properties);
        QObject *dialog = evaluate(stack, open).value<QObject *>();
        QVERIFY(dialog);
        QTRY_VERIFY(item(root));
        QTRY_COMPARE(focused(), firstFocus);
        // Rows are matched by their name, so renaming one of these two rows drops its screenshot
        // without failing the test.
        if (QTest::currentDataTag() == QLatin1String("audio: selected track first, Up, OK")) {
            QTest::qWait(200);
            shoot(QStringLiteral("player-audio-dialog"));
        } else if (QTest::currentDataTag() == QLatin1String("subtitles: Escape closes without a choice")) {
            QTest::qWait(200);
            shoot(QStringLiteral("player-subtitle-dialog"));
        }
        // Every key but the last moves; the last one closes the dialog.
        for (int i = 0; i + 1 < keys.size(); ++i)
            key(keys.at(i));
        // Rows with an empty name leave this check out.
        if (!lastFocus.isEmpty())
            QTRY_COMPARE(focused(), lastFocus);
        key(keys.last());
        QTRY_VERIFY(!item(root));
        QJSValue relay = dialog->property("answer").value<QJSValue>();
        // Closing without a choice must still call answer; only the value is then null or
        // undefined.
        QVERIFY(relay.property(QStringLiteral("answered")).toBool());
        const QJSValue value = relay.property(QStringLiteral("value"));
        if (answer.isValid())
            QCOMPARE(value.toInt(), answer.toInt());
        else
            QVERIFY(value.isNull() || value.isUndefined());
        // The dialog object outlives its closing, which is what allows the relay to be read above.
        // It is deleted here so that the next row starts without it.
        delete dialog;
    }

    // With no titles the dialog shows a message in place of tiles, and Back still has to close it
    // although no entry exists to take the focus.
    void emptyAudioDialog()
    {
        QQuickItem *stack = item(QStringLiteral("page-stack"));
        QObject *dialog = evaluate(stack, QStringLiteral(
            "(function() { const d = Qt.createComponent('qrc:/qt/qml/Vyn/players/VynTrackDialog.qml')"
            ".createObject(Window.window.contentItem, { titles: [] }); d.open(); return d })()")).value<QObject *>();
        QVERIFY(dialog);
        QTRY_VERIFY(item(QStringLiteral("dialog-empty")));
        QCOMPARE(item(QStringLiteral("dialog-empty"))->property("text").toString(),
                 QStringLiteral("Aucune piste audio disponible"));
        key(Qt::Key_Back);
        QTRY_VERIFY(!item(QStringLiteral("audio-dialog")));
        delete dialog;
    }

    // What the live player's picture says: never "EN DIRECT" for a channel that never played, the
    // no-source notice and its cause on a dark panel, "Reconnexion…" while a channel that played
    // stands still, and the channel back once its server is.
    void liveFaultsOnThePicture()
    {
        const QString live = VynTestStreams::path(VynTestStreams::Kind::Live360p);
        QVERIFY(!live.isEmpty());
        VynTestStreamFaults server;
        server.addStream(QStringLiteral("/live/lea/s3cret/1.ts"), VynTestStreamFaults::Mode::Live, live,
                         VynTestStreams::durationMs(VynTestStreams::Kind::Live360p));
        QVERIFY(server.listen());
        const quint16 port = server.port();
        QQuickItem *stack = item(QStringLiteral("page-stack"));
        QVERIFY(stack);
        auto open = [&](const QString &url) {
            const QJsonObject media{{"kind", "TV"}, {"id", "tv:000000000000000000000042"}, {"title", "Info"},
                                    {"liveSources", QJsonArray{QJsonObject{{"url", url}, {"name", "Info HD"}}}}};
            evaluate(stack, QStringLiteral("push('qrc:/qt/qml/Vyn/players/VynLibraryLivePlayer.qml', {media: %1})")
                                .arg(QString::fromUtf8(QJsonDocument(media).toJson(QJsonDocument::Compact))));
        };
        // Only visible items are found: an item that is not found is not shown.
        auto text = [&](const char *name) {
            QQuickItem *found = item(QString::fromLatin1(name));
            return found ? found->property("text").toString() : QString();
        };
        auto shown = [&](const char *name) { return item(QString::fromLatin1(name)) != nullptr; };
        // The live line is among the controls, which hide by themselves: shown again for each look.
        auto liveStatus = [&] {
            if (QQuickItem *page = item(QStringLiteral("library-live-player")))
                evaluate(page, QStringLiteral("playerState.showControls(false)"));
            return text("player-live-status");
        };
        QStringList statuses;
        // The live line's words at each look.
        auto look = [&] {
            const QString status = liveStatus();
            if (statuses.isEmpty() || statuses.last() != status)
                statuses << status;
        };

        // A channel the server does not have: no live status, the notice and why.
        open(server.url(QStringLiteral("/live/lea/s3cret/missing.ts")));
        QTRY_VERIFY(item(QStringLiteral("library-live-player")));
        QTRY_VERIFY_WITH_TIMEOUT((look(), shown("player-error-panel")), kVynPlayerWaitMs);
        QCOMPARE(text("player-error"), QString::fromUtf8("Sources indisponibles. Nouvelle tentative automatique…"));
        QTRY_VERIFY_WITH_TIMEOUT((look(), text("player-error-reason") == QString::fromUtf8("Chaîne introuvable sur le serveur (404)")),
                                 kVynPlayerWaitMs);
        look();
        QVERIFY2(!statuses.contains(QStringLiteral("EN DIRECT")), qPrintable(statuses.join(" | ")));
        QVERIFY(!shown("player-reconnecting"));
        QVERIFY(!shown("player-kind")); // its word is "EN DIRECT" too
        const QString shownTexts = text("player-error") + text("player-error-reason");
        QVERIFY(!shownTexts.contains(QStringLiteral("s3cret")) && !shownTexts.contains(QStringLiteral("127.0.0.1")));
        QTest::qWait(300);
        shoot(QStringLiteral("player-live-no-source"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item(QStringLiteral("library-live-player")));

        // A channel that plays, then its server goes away and comes back.
        statuses.clear();
        open(server.url(QStringLiteral("/live/lea/s3cret/1.ts")));
        QTRY_VERIFY(item(QStringLiteral("library-live-player")));
        QTRY_VERIFY_WITH_TIMEOUT((look(), liveStatus() == QStringLiteral("EN DIRECT")), kVynPlayerWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("fullscreen-video"))->property("hasFrame").toBool(), kVynPlayerWaitMs);
        QCOMPARE(text("player-kind"), QString::fromUtf8("  •  EN DIRECT"));
        QVERIFY(!shown("player-error-panel"));
        QVERIFY(!shown("player-reconnecting"));
        server.stop();
        QTRY_VERIFY_WITH_TIMEOUT(shown("player-reconnecting") || shown("player-error-panel"), kVynPlayerWaitMs);
        QCOMPARE(liveStatus(), QString::fromUtf8("Reconnexion…"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("player-error-panel"), kVynPlayerWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(text("player-error-reason"), QString::fromUtf8("Connexion refusée par le serveur"), kVynPlayerWaitMs);
        QCOMPARE(liveStatus(), QString::fromUtf8("Reconnexion…"));
        QTest::qWait(300);
        shoot(QStringLiteral("player-live-server-gone"));
        QVERIFY(server.listen(port));
        QTRY_VERIFY2_WITH_TIMEOUT(liveStatus() == QStringLiteral("EN DIRECT") && !shown("player-error-panel")
                                      && !shown("player-reconnecting"),
                                  qPrintable(liveStatus() + u' ' + text("player-error-reason")),
                                  60000);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item(QStringLiteral("library-live-player")));
    }
};

// The test needs a GUI application object, because it shows a window and sends keys to it.
QTEST_MAIN(TstPlayerView)
#include "tst_player_view.moc"
