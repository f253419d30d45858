#pragma once
// Requests from outside ("open the films", "continue this film") over the host channel "vyn/launcher":
// one pending slot, carried out once the home is on screen.

#include "vyn_launcher_request.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <optional>
#include <qqmlintegration.h>

class VynLibrary;
class QQmlEngine;
class QJSEngine;

class VynLauncherBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(VynLauncher)
    QML_SINGLETON
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool hasPending READ hasPending NOTIFY pendingChanged)
    // The page stack; without it a request is dropped.
    Q_PROPERTY(QObject *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)

public:
    explicit VynLauncherBridge(VynLibrary *library = nullptr, QObject *parent = nullptr);
    static VynLauncherBridge *instance();
    static VynLauncherBridge *create(QQmlEngine *, QJSEngine *);

    // Installs the handler of host calls and takes a request the host kept. A host without the
    // channel is not an error; any other failure is passed on.
    QCoro::Task<> configure();

    bool ready() const { return m_ready; }
    bool hasPending() const { return m_pending.has_value(); }
    QObject *navigator() const { return m_navigator; }
    void setNavigator(QObject *navigator);

    // configure() for QML, its errors dropped: this host has no launcher.
    Q_INVOKABLE void connectHost();
    // A call from the host: "openRequested" with a map keeps a copy and tries to carry it out.
    Q_INVOKABLE void receive(const QString &method, const QVariant &argument);
    // Once, right after the home replaced the splash.
    Q_INVOKABLE void setReady();
    Q_INVOKABLE void drain();

signals:
    void readyChanged();
    void pendingChanged();
    void navigatorChanged();
    // The navigator brings the user back to the home, then opens the record (a map) or the section.
    void openRequested(const QVariant &media, const QString &section);

private:
    VynLibrary *m_library;
    std::optional<QVariantMap> m_pending;
    QPointer<QObject> m_navigator;
    bool m_ready = false;
};
