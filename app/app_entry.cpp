// Entry of the application module: the host hands over its window, we put the start-up view in it.
#include "vyn_qml_types.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <clocale>

Q_LOGGING_CATEGORY(lcShell, "vyn.shell", QtWarningMsg)

extern void qml_register_types_Vyn();

extern "C" Q_DECL_EXPORT int vynAppStart(QQuickWindow *window)
{
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses to start under other numeric locales
    qml_register_types_Vyn();
    vynRegisterQmlTypes();

    auto *engine = new QQmlEngine(window);
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(engine, &QQmlEngine::quit, window, &QWindow::close);

    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Vyn/shell/VynStartup.qml")));
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        for (const auto &error : component.errors())
            qCCritical(lcShell) << error.toString();
        return 1;
    }
    root->setParent(window->contentItem());
    root->setParentItem(window->contentItem());
    QQmlProperty(root, QStringLiteral("anchors.fill")).write(QVariant::fromValue(window->contentItem()));
    root->forceActiveFocus();
    return 0;
}
