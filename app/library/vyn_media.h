#pragma once
// A media record kept in favourites and history: a live channel, a station, a film, a series or an episode.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

struct VynMedia
{
    QString id;
    QString title;
    QString kind = QStringLiteral("TV");
    QString url;
    QString image;
    QString category;
    qint64 position = 0; // ms
    qint64 duration = 0; // ms
    qint64 updated = 0;  // ms since the epoch
    QStringList alternativeIds;
    QList<QJsonObject> liveSources;

    // Throws VynFormatError when a number or list field holds another kind of value.
    static VynMedia fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    // Two records denote the same item when kind + ":" + id are equal.
    QString identity() const { return kind + u':' + id; }
    VynMedia progress(qint64 positionMs, qint64 durationMs) const;
};

// Reads a stored list; anything unreadable gives an empty list.
QList<VynMedia> vynReadMediaList(const QString &json);
QString vynWriteMediaList(const QList<VynMedia> &list);
