#pragma once
// The observable state of one player controller, as screens and the live session read it.

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSize>
#include <QString>
#include <optional>

struct PlayerStatus
{
    Q_GADGET
    Q_PROPERTY(bool initialized MEMBER initialized)
    Q_PROPERTY(qint64 durationMs MEMBER durationMs)
    Q_PROPERTY(QSize size MEMBER size)
    Q_PROPERTY(qint64 positionMs MEMBER positionMs)
    Q_PROPERTY(bool playing MEMBER playing)
    Q_PROPERTY(bool buffering MEMBER buffering)
    Q_PROPERTY(bool completed MEMBER completed)
    Q_PROPERTY(bool hasError READ hasError)
    Q_PROPERTY(QString errorDescription READ errorText)
    Q_PROPERTY(double playbackSpeed MEMBER playbackSpeed)
    Q_PROPERTY(double volume MEMBER volume)
    Q_PROPERTY(bool audioOutputUnavailable MEMBER audioOutputUnavailable)

public:
    bool initialized = false;
    qint64 durationMs = 0;
    QSize size{0, 0};
    qint64 positionMs = 0;
    bool playing = false;
    bool buffering = false;
    QList<QPair<qint64, qint64>> bufferedMs; // [start, end] ranges
    bool completed = false;
    std::optional<QString> errorDescription;
    double playbackSpeed = 1.0;
    double volume = 1.0;
    bool audioOutputUnavailable = false; // the stream plays without sound: no audio output could be opened

    bool hasError() const { return errorDescription.has_value(); }
    QString errorText() const { return errorDescription.value_or(QString()); }

    // The status after an error: not initialised, nothing known, only the message.
    static PlayerStatus erroneous(const QString &message)
    {
        PlayerStatus s;
        s.errorDescription = message;
        return s;
    }
    bool operator==(const PlayerStatus &) const = default;
};
Q_DECLARE_METATYPE(PlayerStatus)
