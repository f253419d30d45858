#include "vyn_test_paced_sender.h"

#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

namespace {
// False once the peer is gone or the socket failed.
bool sendSome(int fd, const char *bytes, qint64 size, qint64 &written)
{
    written = 0;
    while (written < size) {
        const ssize_t n = ::send(fd, bytes + written, size_t(size - written), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK); // a full socket: the reader is slower
    }
    return true;
}

// Waits up to `ms` for the peer to hang up; true when it did.
bool peerGone(int fd, int ms)
{
    pollfd p{fd, POLLIN | POLLRDHUP, 0};
    const int r = ::poll(&p, 1, ms);
    if (r <= 0)
        return false;
    if (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))
        return true;
    char sink[4096];
    const ssize_t n = ::recv(fd, sink, sizeof sink, MSG_DONTWAIT); // whatever the player sends is dropped
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}
} // namespace

VynTestPacedSender::VynTestPacedSender(qintptr descriptor, Plan plan) : m_fd(::dup(int(descriptor)))
{
    if (m_fd < 0) {
        m_finished = true;
        return;
    }
    m_thread = std::thread([this, plan = std::move(plan)]() mutable { run(std::move(plan)); });
}

VynTestPacedSender::~VynTestPacedSender()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
}

void VynTestPacedSender::run(Plan plan)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    qint64 written = 0;
    bool ok = sendSome(m_fd, plan.header.constData(), plan.header.size(), written) && written == plan.header.size();
    qint64 offset = 0; // in data
    qint64 sent = 0;   // stream bytes so far
    bool cut = false;
    const qint64 pace = std::max<qint64>(plan.bytesPerSecond, 1);
    // Sends what the clock says is due, at most two seconds' worth at a time, looping over the data.
    auto pump = [&](qint64 elapsedMs) {
        qint64 due = plan.burstBytes + pace * elapsedMs / 1000;
        if (plan.cutAfterBytes >= 0)
            due = std::min(due, plan.cutAfterBytes);
        qint64 budget = std::min<qint64>(due - sent, 2 * pace);
        while (ok && budget > 0 && !plan.data.isEmpty()) {
            const qint64 n = std::min<qint64>(budget, plan.data.size() - offset);
            qint64 done = 0;
            ok = sendSome(m_fd, plan.data.constData() + offset, n, done);
            offset = (offset + done) % plan.data.size();
            sent += done;
            budget -= done;
            if (done < n)
                break; // the socket is full; the rest waits for the next round
        }
    };
    while (ok && !m_stop) {
        const qint64 elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        const bool pausing = plan.pauseEveryMs > 0 && plan.pauseMs > 0
            && elapsedMs % (plan.pauseEveryMs + plan.pauseMs) >= plan.pauseEveryMs;
        if (!cut && !pausing) {
            const bool timeUp = plan.cutAfterMs >= 0 && elapsedMs >= plan.cutAfterMs;
            pump(timeUp ? plan.cutAfterMs : elapsedMs);
            if (timeUp || (plan.cutAfterBytes >= 0 && sent >= plan.cutAfterBytes)) {
                cut = true;
                if (plan.closeAtCut)
                    ::shutdown(m_fd, SHUT_WR); // what is queued still goes out, then the connection ends
                if (plan.onCut)
                    plan.onCut();
                if (plan.closeAtCut)
                    break;
            }
        }
        if (peerGone(m_fd, 20))
            break;
    }
    m_finished = true;
}
