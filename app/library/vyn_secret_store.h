#pragma once
// The Xtream password at rest: the operating system's credential store, never a file of ours.

#include <QCoroTask>
#include <QString>
#include <optional>

class VynSecretStore
{
public:
    enum class State {
        Unknown,    // nothing asked yet
        Persistent, // the credential store answered
        SessionOnly // no credential store: the secret lives in memory until the program ends
    };

    explicit VynSecretStore(QString service) : m_service(std::move(service)) {}

    // Reads the secret; "" when none is stored, nothing when the store could not answer.
    QCoro::Task<std::optional<QString>> read(QString key);
    // Writes (or, for "", deletes) the secret. Returns false when it could only be kept in memory.
    QCoro::Task<bool> write(QString key, QString secret);
    QCoro::Task<bool> remove(QString key);

    State state() const { return m_state; }
    const QString &service() const { return m_service; }

private:
    QString m_service;
    State m_state = State::Unknown;
};
