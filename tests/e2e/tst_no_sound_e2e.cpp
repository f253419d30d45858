// Live TV in the real module on a machine with no sound device at all (ALSA without a default device,
// no sound server): the preview shows a moving picture, and the bottom message "Pas de sortie audio"
// comes once in the run, not again for the next channel.
#include "../support/vyn_test_window.h"
#include "vyn_test_live_feed.h"
#include "vyn_test_streams.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

namespace {
constexpr int kPlayMs = kVynLiveStartMs;

QJsonObject channel(const QString &id, const QString &name, const QString &url)
{
    return {{"stream_id", id}, {"name", name}, {"category_id", "1"}, {"stream_icon", ""},
            {"epg_channel_id", name.toLower().remove(u' ') + QStringLiteral(".fr")}, {"url", url}};
}
} // namespace

class TstNoSoundE2e : public QObject
{
    Q_OBJECT

    QLibrary m_module{QStringLiteral(VYN_APP_MODULE)};
    QQuickWindow m_window;
    VynTestLiveFeed m_feed;
    QPointer<QQuickItem> m_livePage;

    QQuickItem *item(const QString &name) { return vynFindItem(m_window.contentItem(), name); }
    QQuickItem *topPage()
    {
        auto *pages = item(QStringLiteral("page-stack"));
        return pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    QObject *liveState() { return m_livePage ? m_livePage->property("liveState").value<QObject *>() : nullptr; }
    QObject *session() { return liveState()->property("session").value<QObject *>(); }
    qint64 previewPosition()
    {
        const QVariant v = vynEvaluate(m_livePage, QStringLiteral("liveState.previewController ? liveState.previewController.status.positionMs : -1"));
        return v.isValid() ? v.toLongLong() : -1;
    }
    QString toastText()
    {
        auto *box = item(QStringLiteral("vyn-toast-box"));
        auto *text = box ? item(QStringLiteral("vyn-toast-text")) : nullptr;
        return text ? text->property("text").toString() : QString();
    }
    // OK on a channel of the list, as the page's key handling does it.
    void play(int row, const QString &name)
    {
        QVERIFY(QMetaObject::invokeMethod(liveState(), "channelOk", Q_ARG(int, row)));
        QTRY_VERIFY_WITH_TIMEOUT(liveState()->property("previewShown").toBool()
                                     && session()->property("channelName").toString() == name
                                     && !session()->property("opening").toBool(),
                                 kPlayMs);
    }
    // The picture advances: frames reach the view and the position moves on.
    void verifyPictureAdvances()
    {
        auto *video = item(QStringLiteral("tv-preview-video"));
        QVERIFY(video);
        QTRY_VERIFY_WITH_TIMEOUT(video->property("hasFrame").toBool(), 10000);
        const qint64 p0 = previewPosition();
        QTRY_VERIFY_WITH_TIMEOUT(previewPosition() >= p0 + 1500, kVynWindowWaitMs);
        QVERIFY(liveState()->property("previewError").toString().isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("ALSA_CONFIG_PATH")); // else the machine's own sound could answer
        QStandardPaths::setTestModeEnabled(true);
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(data).removeRecursively();
        QVERIFY(QDir().mkpath(data));

        const auto kind = VynTestStreams::Kind::LiveLong;
        const QString live = VynTestStreams::path(kind);
        QVERIFY(!live.isEmpty());
        m_feed.addStream(QStringLiteral("/live/1.ts"), live, VynTestStreams::durationMs(kind), "video/mp2t");
        m_feed.addStream(QStringLiteral("/live/2.ts"), live, VynTestStreams::durationMs(kind), "video/mp2t");
        QVERIFY(m_feed.listen());
        QFile cache(data + QStringLiteral("/vyn_live_cache.json"));
        QVERIFY(cache.open(QIODevice::WriteOnly));
        cache.write(QJsonDocument(QJsonObject{
                                      {"categories", QJsonArray{QJsonObject{{"id", "1"}, {"name", "Infos"}}}},
                                      {"channels", QJsonArray{channel("1", "Alpha TV", m_feed.url("/live/1.ts").toString()),
                                                              channel("2", "Beta TV", m_feed.url("/live/2.ts").toString())}}})
                        .toJson());
        cache.close();

        const QString failure = vynStartModuleWindow(m_module, m_window);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        m_window.requestActivate();
        QTRY_VERIFY_WITH_TIMEOUT(topPage() && topPage()->objectName() == QLatin1String("home-page"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(m_window.activeFocusItem() ? m_window.activeFocusItem()->objectName() : QString(),
                                  QStringLiteral("TV"), kVynWindowWaitMs);
    }

    void liveTvWithoutSound()
    {
        QTest::keyClick(&m_window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(topPage() && topPage()->objectName() == QLatin1String("live-tv-page"), 10000);
        m_livePage = topPage();
        QTRY_VERIFY_WITH_TIMEOUT(liveState()->property("visibleCount").toInt() == 2, 20000);
        QCOMPARE(toastText(), QString());

        // The first channel plays without sound, and the user is told why once.
        play(0, QStringLiteral("Alpha TV"));
        verifyPictureAdvances();
        QTRY_COMPARE_WITH_TIMEOUT(toastText(), QStringLiteral("Pas de sortie audio"), kVynWindowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("vyn-toast-box")), kVynWindowWaitMs);

        // The next channel's player finds no sound either; the message does not come back.
        play(1, QStringLiteral("Beta TV"));
        verifyPictureAdvances();
        for (int i = 0; i < 20; ++i) {
            QVERIFY2(!item(QStringLiteral("vyn-toast-box")), qPrintable(toastText()));
            QTest::qWait(100);
        }
    }
};

QTEST_MAIN(TstNoSoundE2e)
#include "tst_no_sound_e2e.moc"
