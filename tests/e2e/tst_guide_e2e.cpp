// The programme guide as a person sees it: on the local Xtream server (which serves a generated
// guide), the live TV page shows what is on now and next for the selected channel and on each tile,
// and the full-screen player's overlay shows it with its progress; in French and in Arabic.
#include "vyn_e2e_case.h"
#include "vyn_test_streams.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
constexpr int kPlayMs = kVynLiveStartMs;
} // namespace

class TstGuideE2e : public VynE2eCase
{
    Q_OBJECT

public:
    TstGuideE2e()
    {
        m_keyWaitMs = 30;
        m_shotSettleMs = 300;
        // Screenshots go where the tester asks (VYN_SHOTS_DIR), else beside the build.
        if (qEnvironmentVariableIsSet("VYN_SHOTS_DIR"))
            m_shots = qEnvironmentVariable("VYN_SHOTS_DIR");
    }

private:
    QString textOf(QQuickItem *scope, const QString &name)
    {
        QQuickItem *i = scope ? vynFindItem(scope, name) : nullptr;
        return i ? i->property("text").toString() : u"<missing "_s + name + u'>';
    }
    QPointer<QQuickItem> m_livePage;
    QObject *liveState() { return m_livePage->property("liveState").value<QObject *>(); }
    QString expectedNow(const QString &streamId)
    {
        return VynTestXtreamServer::generatedTitle(streamId, QDateTime::currentMSecsSinceEpoch());
    }
    void setLanguage(const QString &code)
    {
        vynEvaluate(stack(), u"VynLibrary.set('vyn_app_language', '%1')"_s.arg(code));
        QTRY_COMPARE(vynEvaluate(stack(), u"VynLibrary.languageCode"_s).toString(), code);
        QTest::qWait(200);
    }

private slots:
    void initTestCase()
    {
        startClean();
        const QString live = VynTestStreams::path(VynTestStreams::Kind::LiveLong);
        QVERIFY(!live.isEmpty());
        m_server.setAccount(u"lea"_s, u"s3cret pass"_s);
        for (const auto *name : {"101.ts", "301.ts"})
            m_server.addStreamFile(u"live"_s, QString::fromLatin1(name), live);
        m_server.setLiveDurationMs(VynTestStreams::durationMs(VynTestStreams::Kind::LiveLong));
        m_server.setCatalog(u"get_live_categories"_s, QJsonArray{QJsonObject{{"category_id", "1"}, {"category_name", "Infos"}}});
        // Alpha has a guide id; Gamma is matched by its name.
        m_server.setCatalog(u"get_live_streams"_s,
                            QJsonArray{QJsonObject{{"stream_id", "101"}, {"name", "Alpha TV"}, {"category_id", "1"}, {"epg_channel_id", "alpha.fr"}},
                                       QJsonObject{{"stream_id", "301"}, {"name", "Gamma TV"}, {"category_id", "1"}}});
        for (const auto *action : {"get_vod_categories", "get_vod_streams", "get_series_categories", "get_series"})
            m_server.setCatalog(QString::fromLatin1(action), QJsonArray{});
        QVERIFY(m_server.start());

        startOnHome();
        enterXtreamPlaylist(u"lea"_s, u"s3cret pass"_s);
        for (int i = 0; i < 4 && topName() != QLatin1String("home-page"); ++i) {
            QTRY_VERIFY(settled());
            press({Qt::Key_Escape});
            QTest::qWait(200);
        }
        QTRY_COMPARE(topName(), u"home-page"_s);
    }

    void nowAndNextOnThePageAndFullScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << u"fr"_s;
        QTest::newRow("Arabic") << u"ar"_s;
    }

    void nowAndNextOnThePageAndFullScreen()
    {
        QFETCH(QString, language);
        setLanguage(language);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(focused(), u"TV"_s);
        press({Qt::Key_Return});
        QTRY_COMPARE(topName(), u"live-tv-page"_s);
        m_livePage = topPage();
        QTRY_VERIFY_WITH_TIMEOUT(m_livePage->property("loadFocused").toBool(), 20000);
        press({language == u"ar" ? Qt::Key_Left : Qt::Key_Right});
        QCOMPARE(focused(), u"tv-channel-0"_s);

        // Each tile's second line: the programme on now, from xmltv.php.
        QTRY_VERIFY2_WITH_TIMEOUT(textOf(m_livePage, u"tv-channel-programme-0"_s) == expectedNow(u"101"_s),
                                  qPrintable(textOf(m_livePage, u"tv-channel-programme-0"_s) + u' '
                                             + vynEvaluate(stack(), u"VynGuide.revision + ' ' + VynGuide.loading"_s).toString()
                                             + u' ' + m_server.targets().join(u' ')), 20000);
        QTRY_COMPARE(textOf(m_livePage, u"tv-channel-programme-1"_s), expectedNow(u"301"_s));
        // The preview column shows the selected channel (the first one until OK chooses another).
        QQuickItem *guide = vynFindItem(m_livePage, u"tv-guide"_s);
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        QCOMPARE(textOf(guide, u"guide-now-title"_s), expectedNow(u"101"_s));
        QVERIFY(textOf(guide, u"guide-now-times"_s).contains(u" – "_s));
        QCOMPARE(textOf(guide, u"guide-next-title"_s),
                 VynTestXtreamServer::generatedTitle(u"101"_s, QDateTime::currentMSecsSinceEpoch() + 30 * 60'000));
        press({Qt::Key_Down});
        QCOMPARE(focused(), u"tv-channel-1"_s);
        // OK chooses and plays Gamma: the preview column follows it.
        press({Qt::Key_Return});
        QTRY_COMPARE(textOf(guide, u"guide-now-title"_s), expectedNow(u"301"_s));
        QCOMPARE(m_server.count(u"xmltv.php"_s), 1); // one guide for the whole session
        QTRY_VERIFY_WITH_TIMEOUT(liveState()->property("previewShown").toBool(), kPlayMs);
        shoot(u"guide-live-page-"_s + language);

        // Full screen through the state's verb (the preview's button does the same).
        liveState()->metaObject()->invokeMethod(liveState(), "openFullscreen");
        QTRY_COMPARE_WITH_TIMEOUT(topName(), u"fullscreen-player"_s, 10000);
        QTRY_VERIFY(settled());
        QQuickItem *overlay = item(u"player-guide"_s);
        QVERIFY(overlay);
        QTRY_VERIFY(overlay->isVisible());
        QTRY_COMPARE(textOf(overlay, u"guide-now-title"_s), expectedNow(u"301"_s));
        QVERIFY(!textOf(overlay, u"guide-next-title"_s).isEmpty());
        const QQuickItem *progress = vynFindItem(overlay, u"guide-progress"_s);
        QVERIFY(progress && progress->isVisible());
        shoot(u"guide-fullscreen-"_s + language);

        press({Qt::Key_Escape});
        QTRY_COMPARE(topName(), u"live-tv-page"_s);
        QTRY_VERIFY(settled());
    }

    // Each case starts on the home with the focus on TV, whatever the last one left.
    void init()
    {
        for (int i = 0; i < 4 && topName() != QLatin1String("home-page"); ++i) {
            QTRY_VERIFY(settled());
            press({Qt::Key_Escape});
            QTest::qWait(200);
        }
        QTRY_COMPARE(topName(), u"home-page"_s);
        QTRY_VERIFY(settled());
    }
};

QTEST_MAIN(TstGuideE2e)
#include "tst_guide_e2e.moc"
