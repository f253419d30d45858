/*
 * Runs QtKeychain jobs to read, write and delete secrets, all through one coroutine that waits for
 * the job to finish and hands back its error code. Each operation turns that code into its result
 * and into m_state, so state() tells how the latest conclusive call went.
 */
#include "vyn_secret_store.h"

#include "vyn_library_log.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace {
template<typename Job>
QCoro::Task<QKeychain::Error> runJob(Job *job)
{
    // Jobs delete themselves after finishing by default; error() and textData() are read after
    // that point.
    job->setAutoDelete(false);
    job->setInsecureFallback(false); // never a plain-text fallback
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    const auto error = job->error();
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        qCInfo(lcLibrary) << "credential store:" << int(error); // the message may quote the key; not logged
    // Deletion waits for the event loop, so read() can still take textData() from the finished
    // job.
    job->deleteLater();
    co_return error;
}

bool unreachable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
        || error == QKeychain::OtherError || error == QKeychain::AccessDenied
        || error == QKeychain::AccessDeniedByUser;
}
} // namespace

QCoro::Task<std::optional<QString>> VynSecretStore::read(QString key)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    const auto error = co_await runJob(job);
    if (error == QKeychain::NoError || error == QKeychain::EntryNotFound) {
        m_state = State::Persistent;
        co_return error == QKeychain::NoError ? job->textData() : QString();
    }
    // Other errors leave m_state at its earlier value.
    if (unreachable(error))
        m_state = State::SessionOnly;
    co_return std::nullopt;
}

QCoro::Task<bool> VynSecretStore::write(QString key, QString secret)
{
    // An empty secret is stored as no entry, which read() also reports as "".
    if (secret.isEmpty())
        co_return co_await remove(key);
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(secret);
    const auto error = co_await runJob(job);
    // Unlike in read() and remove(), every failure here means SessionOnly.
    m_state = error == QKeychain::NoError ? State::Persistent : State::SessionOnly;
    co_return error == QKeychain::NoError;
}

QCoro::Task<bool> VynSecretStore::remove(QString key)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    const auto error = co_await runJob(job);
    // A missing entry counts as removed.
    if (error == QKeychain::NoError || error == QKeychain::EntryNotFound) {
        m_state = State::Persistent;
        co_return true;
    }
    if (unreachable(error))
        m_state = State::SessionOnly;
    co_return false;
}
