#pragma once
// Small media files generated with ffmpeg for playback tests, made once into a cache folder of the build.

#include <QString>

namespace VynTestStreams {
enum class Kind {
    Video720p,   // 4 s, 1280x720 25 fps H.264 + AAC, MPEG-TS
    Live360p,    // 12 s, 640x360 25 fps H.264 + AAC, MPEG-TS (served at real-time pace as a live stream)
    LiveLong,    // 120 s of the same: a live feed that does not wrap round (and jump back in time) within a test
    AudioFile,   // 3 s AAC in MP4: audio only, with a duration
    RadioAac,    // 12 s raw ADTS AAC (a radio stream when served without a length)
    RadioMp3,    // 12 s MP3
    FilmTwoLanguages, // 4 s: audio fre "Français" + eng "English", subtitles fre + eng (Matroska)
    FilmVostfr,  // 4 s: audio "VOSTFR" (no language) + eng "English", one subtitle fre (Matroska)
    OddWidthStripe, // 4 s, 854x480 (a width whose rows are not 64-byte aligned): black, white stripe at x 0-15
};

// Absolute path of the file, generated on first use; empty when ffmpeg failed (the reason is logged).
QString path(Kind kind);
// The folder holding the generated files (under the build directory).
QString cacheDir();
// Playing time of a kind in milliseconds, as generated.
int durationMs(Kind kind);
} // namespace VynTestStreams
