#pragma once
// One player per data folder: a lock file and a local socket in the runtime folder, both named after
// the data folder. The first start holds the lock and listens; a later start asks it to raise its
// window and leaves, so two players never write the same preference file.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class VynSingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        First,        // this process holds the data folder
        RaisedOther,  // another player holds it and raised its window
        Unreachable,  // another player holds it but did not answer
        NoRuntimeDir, // the lock could not be written
    };

    explicit VynSingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~VynSingleInstance() override;

    // Takes the lock (a lock whose process is gone is taken over) and listens, or asks the holder to
    // raise its window.
    Claim claim();

    const QString &lockPath() const { return m_lockPath; }

signals:
    // A later start on the same data folder asked for the window.
    void raiseRequested();

private:
    enum class Answer { Raised, NotListening, Silent };
    Answer askHolderToRaise();
    void listen();

    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};
