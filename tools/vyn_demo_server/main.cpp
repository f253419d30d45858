// vyn-demo-server: an Xtream-compatible server on this machine with a catalog shaped like a real one.
#include "vyn_demo_catalog.h"
#include "vyn_test_xtream_server.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTime>
#include <QUrl>
#include <cstdio>

int main(int argc, char **argv)
{
    // Pictures are drawn without any window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vyn-demo-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serveur Xtream de démonstration pour VYN Player"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port TCP (0 : un port libre)"), QStringLiteral("port"), QStringLiteral("8787"));
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("Nom d’utilisateur"), QStringLiteral("name"), QStringLiteral("demo"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Mot de passe du compte de démonstration"), QStringLiteral("password"), QStringLiteral("vyn-demo"));
    const QCommandLineOption mediaOption(QStringLiteral("media-dir"), QStringLiteral("Dossier des flux générés"), QStringLiteral("dir"),
                                         QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    const QCommandLineOption faultOption(QStringLiteral("fault-after"),
                                         QStringLiteral("Secondes avant la panne des chaînes « Panne » (coupure, silence)"),
                                         QStringLiteral("seconds"), QStringLiteral("3"));
    parser.addOptions({portOption, userOption, passwordOption, mediaOption, faultOption});
    parser.process(app);
    bool faultOk = false;
    const double faultAfter = parser.value(faultOption).toDouble(&faultOk);
    if (!faultOk || faultAfter < 0 || faultAfter > 3600) {
        std::fprintf(stderr, "--fault-after : un nombre de secondes entre 0 et 3600\n");
        return 2;
    }

    const QString mediaDir = QDir(parser.value(mediaOption)).absolutePath();
    std::fprintf(stderr, "Préparation des flux dans %s (la première fois prend une minute ou deux)…\n", qPrintable(mediaDir));
    QString error;
    if (!VynDemo::prepareMedia(mediaDir, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    VynTestXtreamServer server;
    server.setAccount(parser.value(userOption), parser.value(passwordOption));
    if (!server.start(quint16(parser.value(portOption).toUInt()))) {
        std::fprintf(stderr, "Impossible d’écouter sur 127.0.0.1\n");
        return 1;
    }
    VynDemo::install(server, mediaDir, int(faultAfter * 1000));
    const QString base = server.base();
    // When a fault source stops, with the time, so fail-over can be timed from the other side.
    QObject::connect(&server, &VynTestXtreamServer::liveCutDone, &app, [](const QString &stream, VynTestXtreamServer::LiveCut cut) {
        std::printf("%s %s: %s\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))), qPrintable(stream),
                    cut == VynTestXtreamServer::LiveCut::Close ? "connection closed" : "last byte sent, connection left open");
        std::fflush(stdout);
    });
    QString faultLines;
    const QString streamBase = base + QStringLiteral("/live/") + QString::fromUtf8(QUrl::toPercentEncoding(parser.value(userOption))) + u'/'
        + QString::fromUtf8(QUrl::toPercentEncoding(parser.value(passwordOption))) + u'/';
    for (const VynDemo::FaultChannel &c : VynDemo::faultChannels())
        // One substitution for all: the base may hold percent-encoded characters ("%2B" for a "+" in
        // the password) that a later arg() would take for its own place markers.
        faultLines += QStringLiteral("    %1 (%2): %3%4.ts %3%5.ts\n")
                          .arg(QString::fromUtf8(c.name), QString::fromUtf8(c.fault), streamBase,
                               QString::number(c.faultyId), QString::number(c.goodId));
    std::printf("VYN demo server ready.\n"
                "  Serveur / server:           %s\n"
                "  Utilisateur / user name:    %s\n"
                "  Mot de passe / password:    %s\n"
                "  M3U: %s/get.php?username=%s&password=%s&type=m3u_plus&output=ts\n"
                "  Guide (XMLTV): %s/xmltv.php?username=%s&password=%s (et get_short_epg / and get_short_epg)\n"
                "  Pannes / faults (first source, then a good one), after %g s:\n"
                "%s"
                "Ctrl+C pour arrêter / to stop.\n",
                qPrintable(base), qPrintable(parser.value(userOption)), qPrintable(parser.value(passwordOption)),
                qPrintable(base), qPrintable(QString::fromUtf8(QUrl::toPercentEncoding(parser.value(userOption)))),
                qPrintable(QString::fromUtf8(QUrl::toPercentEncoding(parser.value(passwordOption)))),
                qPrintable(base), qPrintable(QString::fromUtf8(QUrl::toPercentEncoding(parser.value(userOption)))),
                qPrintable(QString::fromUtf8(QUrl::toPercentEncoding(parser.value(passwordOption)))), faultAfter,
                qPrintable(faultLines));
    std::fflush(stdout);
    return app.exec();
}
