#pragma once
// The demo catalog: live channels offered by several "servers" in several qualities, radio and music
// stations, films in several language and quality versions, series with seasons and episodes, the
// pictures it draws itself and the streams it makes with ffmpeg.

#include <QList>
#include <QString>

class VynTestXtreamServer;

namespace VynDemo {
// Draws the pictures and generates the missing streams in mediaDir (the first run takes a minute
// or two); returns false with a reason when ffmpeg is missing or fails.
bool prepareMedia(const QString &mediaDir, QString *error);
// Fills the server with the catalog, its stream files and pictures. The fault channels' first
// sources stop `faultAfterMs` after each request (closed, or silent on an open connection).
void install(VynTestXtreamServer &server, const QString &mediaDir, int faultAfterMs = 3000);

// The fault channels: a first source that fails in its own way, then a good second source. Their
// stream ids sort in that order, so a tool given both addresses tries the faulty one first.
struct FaultChannel
{
    const char *name;
    int faultyId;
    int goodId;
    const char *fault; // "close", "silence" or "404"
};
const QList<FaultChannel> &faultChannels();
} // namespace VynDemo
