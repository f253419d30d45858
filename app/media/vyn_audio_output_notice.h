#pragma once
// Process-wide word that sound cannot be played: the first player without an audio output reports
// it, and the shell tells the user once per run. Playback itself goes on without sound.

#include <QObject>

class VynAudioOutputNotice : public QObject
{
    Q_OBJECT
public:
    static VynAudioOutputNotice *instance();

    // A player found no audio output; `unavailable` is emitted the first time only.
    void report();
    bool reported() const { return m_reported; }
    // Tests start a fresh run.
    void resetForTests() { m_reported = false; }

signals:
    void unavailable();

private:
    using QObject::QObject;
    bool m_reported = false;
};
