// Writer for the crash test: writes settings and favourites in a loop until it is killed.
// Prints each round's number once all of that round's writes have returned. With a third argument,
// one keyring step of the library tests instead.
#include "vyn_async.h"
#include "vyn_library.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    VynLibrary library(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    vynWaitFor(library.init());
    // The keyring tests run these in a process of their own, with or without a session bus.
    if (argc == 4 && qstrcmp(argv[3], "report") == 0) {
        std::printf("unreadable=%d\n", int(library.passwordUnreadable()));
        return 0;
    }
    if (argc == 4 && qstrcmp(argv[3], "store-password") == 0) {
        const bool kept = vynWaitFor(library.setStrings({{QStringLiteral("vyn_playlist_type"), QStringLiteral("xtream")},
                                                         {QString::fromLatin1(VynLibrary::kPasswordKey), QStringLiteral("new-pass")}}));
        std::printf("kept=%d memory=%s\n", int(kept),
                    qPrintable(library.stringValue(QString::fromLatin1(VynLibrary::kPasswordKey)).value_or(QString())));
        return 0;
    }
    const int start = int(library.speed() == 1.0 ? 0 : library.speed());
    for (int round = start + 1; round <= start + 100000; ++round) {
        vynWaitFor(library.setValue(QStringLiteral("vyn_subtitle_mode"), QStringLiteral("v%1").arg(round)));
        vynWaitFor(library.setValue(QStringLiteral("vyn_playback_speed"), double(round)));
        QList<VynMedia> list;
        for (int k = 0; k < round % 5 + 1; ++k) {
            VynMedia m;
            m.id = QStringLiteral("%1-%2").arg(round).arg(k);
            m.kind = QStringLiteral("FILM");
            m.title = QStringLiteral("round %1").arg(round);
            m.position = round;
            list << m;
        }
        vynWaitFor(library.save(QStringLiteral("favorites"), list));
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
    return 0;
}
