// A stand-in application module for the host tests: reports what the host gave it, then quits, fails
// or stays open until the process is ended.
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

extern "C" Q_DECL_EXPORT int vynAppStart(QQuickWindow *window)
{
#ifdef VYN_FAKE_FAILS
    return 1;
#else
    std::printf("title=%s size=%dx%d visible=%d\n", qPrintable(window->title()), window->width(),
                window->height(), int(window->isVisible()));
    std::fflush(stdout);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window] {
        std::printf("frame visible=%d\n", int(window->isVisible()));
        std::fflush(stdout);
#ifndef VYN_FAKE_STAYS
        QTimer::singleShot(100, window, &QWindow::close);
#endif
    }, Qt::SingleShotConnection);
    return 0;
#endif
}
