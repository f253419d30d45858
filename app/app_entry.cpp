// Entry of the application module: the host hands over its window, we put the start-up view in it.
#include "vyn_qml_types.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <clocale>

#include "vyn_audio_output_notice.h"
#include "vyn_desktop.h"
#include "vyn_dialogs.h"
#include "vyn_library.h"
#include "vyn_media_engine.h"
#include "vyn_translations.h"
#include "vyn_picture_cache.h"
#include "vyn_private_files.h"
#include "vyn_redact.h"
#include "vyn_window_frame.h"
#include "vyn_windows_video.h"

Q_LOGGING_CATEGORY(lcShell, "vyn.shell", QtWarningMsg)

extern void qml_register_types_Vyn();

namespace {
// Created after the QML engine under the same parent, so it is destroyed after it: by then every
// player has been disposed, and the process must not end while libmpv instances are still closing.
class TeardownGuard : public QObject
{
public:
    using QObject::QObject;
    ~TeardownGuard() override { VynMediaEngine::waitForTeardowns(5000); }
};
} // namespace

extern "C" Q_DECL_EXPORT int vynAppStart(QQuickWindow *window)
{
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses to start under other numeric locales
    vynRedactAllLogs();              // no log line of the process may carry a credential
    vynMakeFilesPrivate();           // the data and cache folders are the user's alone
    VynWindowsVideo::registerWith(); // every video player of the program plays through libmpv
    qml_register_types_Vyn();
    vynRegisterQmlTypes();

    auto *engine = new QQmlEngine(window);
    // Posters and covers are kept in a bounded disk cache of the user's.
    static VynPictureNetworkFactory pictures;
    engine->setNetworkAccessManagerFactory(&pictures);
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(engine, &QQmlEngine::quit, window, &QWindow::close);
    QObject::connect(VynLibrary::instance(), &VynLibrary::languageChanged, engine, &QQmlEngine::retranslate);
    new TeardownGuard(window);
    VynDesktop::start(window); // idle inhibition, media controls and media keys while the window lives

    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vyn/shell/VynStartup.qml")));
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        for (const auto &error : component.errors())
            qCCritical(lcShell) << error.toString();
        return 1;
    }
    // Every page is laid out for 1280 x 720 and drawn in proportion to the window.
    auto *frame = new VynWindowFrame(window);
    root->setParent(frame->content());
    root->setParentItem(frame->content());
    QQmlProperty(root, QStringLiteral("anchors.fill")).write(QVariant::fromValue(frame->content()));
    // The window comes back where the user left it, once the preference file is open.
    auto restore = [frame] {
        if (VynLibrary::instance()->isOpen())
            frame->restore(VynLibrary::instance()->prefs());
    };
    QObject::connect(VynLibrary::instance(), &VynLibrary::changed, frame, restore);
    root->forceActiveFocus();
    // A machine without sound still shows every picture; the user hears why there is nothing, once.
    QObject::connect(VynAudioOutputNotice::instance(), &VynAudioOutputNotice::unavailable, root, [root] {
        vynShowMessage(
            root, vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Pas de sortie audio"), QStringLiteral("No audio output")));
    });
    return 0;
}
