#pragma once
// What an opener hands to the full-screen player so that channel up/down can change channel:
// zap(delta) plays the neighbouring channel and returns its controller (null when there is none),
// titleOf() names the channel now playing.

#include "vyn_player_controller.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class VynLiveZap : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the page that opens the player")

public:
    using Zap = std::function<QCoro::Task<PlayerController *>(int delta)>;
    using TitleOf = std::function<QString()>;

    VynLiveZap(Zap zap, TitleOf titleOf, QObject *parent = nullptr);

    QCoro::Task<PlayerController *> zap(int delta);
    QString titleOf() const;

private:
    Zap m_zap;
    TitleOf m_titleOf;
};
