#pragma once
// State of the playlist page: the five fields and the type, the fixed remote-control moves, storing,
// the connection test that loads the live channels, and deleting the configuration.

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

class QQuickItem;
class VynLibrary;
struct VynPlaylistForm;
struct VynLiveSource;

class VynPlaylistPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool passwordHidden READ passwordHidden WRITE setPasswordHidden NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString server READ server WRITE setServer NOTIFY changed)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(QString m3uUrl READ m3uUrl WRITE setM3uUrl NOTIFY changed)
    // Under the M3U field: a get.php export link is taken as the Xtream account it names (translated; "" otherwise).
    Q_PROPERTY(QString m3uNote READ m3uNote NOTIFY changed)
    // A password is stored but only for this session: the credential store could not keep it.
    Q_PROPERTY(bool passwordAtRisk READ passwordAtRisk NOTIFY passwordAtRiskChanged)
    // No credential store answers on this computer: the password lasts for the session only.
    Q_PROPERTY(bool credentialStoreMissing READ credentialStoreMissing NOTIFY passwordAtRiskChanged)

public:
    explicit VynPlaylistPageState(QObject *parent = nullptr);
    explicit VynPlaylistPageState(VynLibrary *library, QObject *parent = nullptr);

    QString type() const { return m_type; }
    void setType(const QString &type);
    bool loading() const { return m_loading; }
    bool busy() const { return m_busy; }
    bool passwordHidden() const { return m_passwordHidden; }
    void setPasswordHidden(bool hidden);
    QString status() const { return m_status; }
    QString name() const { return m_name; }
    void setName(const QString &v) { setField(m_name, v); }
    QString server() const { return m_server; }
    void setServer(const QString &v) { setField(m_server, v); }
    QString username() const { return m_username; }
    void setUsername(const QString &v) { setField(m_username, v); }
    QString password() const { return m_password; }
    void setPassword(const QString &v) { setField(m_password, v); }
    QString m3uUrl() const { return m_m3uUrl; }
    void setM3uUrl(const QString &v) { setField(m_m3uUrl, v); }
    bool passwordAtRisk() const;
    bool credentialStoreMissing() const;
    QString m3uNote() const;

    // Reads the stored configuration into the fields; then asks for the focus on the name field.
    Q_INVOKABLE void load();
    // The fixed moves: the focus target for `key` pressed on `target` (may change the type first),
    // or "" when the key is not handled there. Key-up events never reach this.
    Q_INVOKABLE QString move(const QString &target, int key, bool autoRepeat);
    // Checks the fields (may convert a get.php link); on failure shows the message and asks for the
    // focus on the offending field.
    Q_INVOKABLE bool valid();
    // The buttons; a press while busy starts nothing.
    Q_INVOKABLE void save();
    Q_INVOKABLE void validateAndLoad();
    Q_INVOKABLE void clear(QQuickItem *context);
    // The view is going away: asynchronous steps stop touching the page.
    Q_INVOKABLE void close() { m_closed = true; }

    // The same as awaitable steps.
    QCoro::Task<> saveTask();
    QCoro::Task<> validateAndLoadTask();
    // Asks with the confirmation dialog over `context`, then erases on "SUPPRIMER".
    QCoro::Task<> clearTask(QQuickItem *context);
    // The deletion once confirmed.
    QCoro::Task<> erase();

signals:
    // The form or its progress changed (a field, the type, busy, the status).
    void changed();
    // The library changed (any of its writes, at its own pace): the notice may come or go, the form
    // stays as it is.
    void passwordAtRiskChanged();
    // A transient notice, already in the interface language.
    void message(const QString &text);
    // The view moves the focus to this target ("playlist-name", ...).
    void focusRequested(const QString &target);

private:
    void setField(QString &field, const QString &value);
    void setStatus(const QString &status);
    void setBusy(bool busy);
    void notify(const QString &french);
    // The steps work on the fields as they were when the button was pressed: the user may type meanwhile.
    VynPlaylistForm snapshot() const;
    static QCoro::Task<bool> storeBaseConfig(VynLibrary *library, VynPlaylistForm form);
    static VynLiveSource liveSourceOf(const VynPlaylistForm &form);

    VynLibrary *m_library;
    QString m_type = QStringLiteral("xtream");
    bool m_loading = true;
    bool m_busy = false;
    bool m_passwordHidden = true;
    bool m_closed = false;
    QString m_status = QStringLiteral("Non testé");
    QString m_name;
    QString m_server;
    QString m_username;
    QString m_password;
    QString m_m3uUrl;
};
