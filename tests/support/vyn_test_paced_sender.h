#pragma once
// Sends a file as a live stream on a connected socket from a thread of its own: the file at its
// real-time pace after a first burst, again and again unless a cut ends it. The test's event loop runs the player's window
// too, and a busy window (a page being built, a screenshot) must not starve the player the way a
// stalled server would.

#include <QByteArray>
#include <atomic>
#include <functional>
#include <thread>

class VynTestPacedSender
{
public:
    struct Plan
    {
        QByteArray header;      // sent first, at once
        QByteArray data;        // the stream, looped
        qint64 bytesPerSecond = 0;
        qint64 burstBytes = 0;  // sent at once after the header
        qint64 cutAfterMs = -1; // >= 0: sending stops then
        qint64 cutAfterBytes = -1; // >= 0: sending stops once this many stream bytes are out
        qint64 pauseEveryMs = 0; // > 0: after each such spell of sending, nothing for `pauseMs`, then
        qint64 pauseMs = 0;      // what fell due meanwhile goes out at once (a jittery network)
        bool closeAtCut = false; // the connection ends at the cut rather than going silent
        std::function<void()> onCut; // runs on the sender's thread once the cut's last byte is written
    };

    // Sends on its own duplicate of `descriptor`; the caller keeps its socket.
    VynTestPacedSender(qintptr descriptor, Plan plan);
    ~VynTestPacedSender(); // stops sending and waits for the thread
    VynTestPacedSender(const VynTestPacedSender &) = delete;
    VynTestPacedSender &operator=(const VynTestPacedSender &) = delete;

    // The reader hung up, the connection closed or sending stopped for good.
    bool finished() const { return m_finished.load(); }

private:
    void run(Plan plan);

    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};
