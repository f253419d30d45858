#pragma once
// The demo catalog: live channels offered by several "servers" in several qualities, radio and music
// stations, films in several language and quality versions, series with seasons and episodes, the
// pictures it draws itself and the streams it makes with ffmpeg.

#include <QString>

class VynTestXtreamServer;

namespace VynDemo {
// Draws the pictures and generates the missing streams in mediaDir (the first run takes a minute
// or two); returns false with a reason when ffmpeg is missing or fails.
bool prepareMedia(const QString &mediaDir, QString *error);
// Fills the server with the catalog, its stream files and pictures.
void install(VynTestXtreamServer &server, const QString &mediaDir);
} // namespace VynDemo
