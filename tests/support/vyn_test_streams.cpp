/*
 * Produces the media files on demand by running ffmpeg on synthetic pictures and tones, and keeps
 * them in a cache folder shared by the test processes. recipe() maps a kind to a file name, a
 * playing time and ffmpeg arguments; path() takes the folder's lock, returns a cached file if
 * there is one, and otherwise generates it under a temporary name and renames it. The file name
 * alone identifies a cached result, so changed arguments take effect once the old file is deleted
 * or the name changes.
 */
#include "vyn_test_streams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtDebug>

#ifndef VYN_TEST_STREAM_DIR
#error "VYN_TEST_STREAM_DIR must name the cache folder"
#endif

namespace {
// The duration is stated by hand and not measured from the file, so it must agree with the -t
// value in the arguments: "-t 12" goes with 12000.
struct Recipe
{
    const char *file;
    int durationMs;
    QStringList args; // ffmpeg arguments between the inputs and the output name
};

// Writes a subtitle file with a single cue from 0 to 4 s, which spans the whole of the 4 s films
// that use it.
QString writeSrt(const QString &dir, const QString &name, const QString &text)
{
    const QString p = dir + QLatin1Char('/') + name;
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(QStringLiteral("1\n00:00:00,000 --> 00:00:04,000\n%1\n\n").arg(text).toUtf8());
    }
    return p;
}

Recipe recipe(VynTestStreams::Kind kind, const QString &dir)
{
    using K = VynTestStreams::Kind;
    // At 25 frames a second, -g 25 puts a keyframe at least once a second, so a player joining or
    // resuming soon finds a point to decode from.
    const QStringList x264 = {"-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-g", "25",
                              "-pix_fmt", "yuv420p"};
    switch (kind) {
    case K::Video720p:
        return {"video720p.ts", 4000,
                QStringList{"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25", "-f", "lavfi", "-i",
                            "sine=frequency=440:sample_rate=48000", "-t", "4"}
                    + x264 + QStringList{"-c:a", "aac", "-b:a", "96k", "-f", "mpegts"}};
    case K::Live360p:
        return {"live360p.ts", 12000,
                QStringList{"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25", "-f", "lavfi", "-i",
                            "sine=frequency=440:sample_rate=48000", "-t", "12"}
                    + x264 + QStringList{"-c:a", "aac", "-b:a", "96k", "-f", "mpegts"}};
    case K::LiveLong:
        return {"livelong.ts", 120000,
                QStringList{"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25", "-f", "lavfi", "-i",
                            "sine=frequency=440:sample_rate=48000", "-t", "120"}
                    + x264 + QStringList{"-c:a", "aac", "-b:a", "96k", "-f", "mpegts"}};
    case K::AudioFile:
        return {"audio.m4a", 3000,
                {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t", "3", "-c:a", "aac", "-b:a",
                 "96k", "-f", "mp4"}};
    case K::RadioAac:
        return {"radio.aac", 12000,
                {"-f", "lavfi", "-i", "sine=frequency=550:sample_rate=44100", "-t", "12", "-c:a", "aac", "-b:a",
                 "96k", "-f", "adts"}};
    case K::RadioMp3:
        return {"radio.mp3", 12000,
                {"-f", "lavfi", "-i", "sine=frequency=660:sample_rate=44100", "-t", "12", "-c:a", "libmp3lame",
                 "-b:a", "96k", "-f", "mp3"}};
    case K::FilmTwoLanguages: {
        const QString fre = writeSrt(dir, "film_fre.srt", QStringLiteral("Bonjour"));
        const QString eng = writeSrt(dir, "film_eng.srt", QStringLiteral("Hello"));
        // Inputs are numbered in order: 0 picture, 1 the 440 Hz tone, 2 the 880 Hz tone, 3 and 4
        // the subtitles. Without the -map options ffmpeg would keep one stream of each type. The
        // metadata indexes count output streams, so a:0 (French) is the 440 Hz tone and a:1
        // (English) the 880 Hz one.
        return {"film_2lang.mkv", 4000,
                QStringList{"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-f", "lavfi", "-i",
                            "sine=frequency=440:sample_rate=48000", "-f", "lavfi", "-i",
                            "sine=frequency=880:sample_rate=48000", "-i", fre, "-i", eng, "-t", "4",
                            "-map", "0:v", "-map", "1:a", "-map", "2:a", "-map", "3:s", "-map", "4:s"}
                    + x264
                    + QStringList{"-c:a", "aac", "-b:a", "64k", "-c:s", "srt",
                                  "-metadata:s:a:0", "language=fre", "-metadata:s:a:0", "title=Français",
                                  "-metadata:s:a:1", "language=eng", "-metadata:s:a:1", "title=English",
                                  "-metadata:s:s:0", "language=fre", "-metadata:s:s:0", "title=Français",
                                  "-metadata:s:s:1", "language=eng", "-metadata:s:s:1", "title=English",
                                  "-f", "matroska"}};
    }
    case K::FilmVostfr: {
        const QString fre = writeSrt(dir, "vostfr_fre.srt", QStringLiteral("Bonjour"));
        return {"film_vostfr.mkv", 4000,
                QStringList{"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-f", "lavfi", "-i",
                            "sine=frequency=440:sample_rate=48000", "-f", "lavfi", "-i",
                            "sine=frequency=880:sample_rate=48000", "-i", fre, "-t", "4",
                            "-map", "0:v", "-map", "1:a", "-map", "2:a", "-map", "3:s"}
                    + x264
                    + QStringList{"-c:a", "aac", "-b:a", "64k", "-c:s", "srt",
                                  "-metadata:s:a:0", "language=und", "-metadata:s:a:0", "title=VOSTFR",
                                  "-metadata:s:a:1", "language=eng", "-metadata:s:a:1", "title=English",
                                  "-metadata:s:s:0", "language=fre", "-metadata:s:s:0", "title=Français",
                                  "-f", "matroska"}};
    }
    case K::OddWidthStripe:
        // 854 is 13 x 64 + 22, so a row of one byte per pixel ends 22 bytes into a 64-byte block.
        return {"odd_width_stripe.mp4", 4000,
                QStringList{"-f", "lavfi", "-i", "color=c=black:size=854x480:rate=25", "-t", "4", "-vf",
                            "drawbox=x=0:y=0:w=16:h=480:color=white:t=fill"}
                    + x264 + QStringList{"-f", "mp4"}};
    }
    // Reached only by a value outside the enum, since the switch has a case for each kind.
    return {};
}
} // namespace

QString VynTestStreams::cacheDir()
{
    return QStringLiteral(VYN_TEST_STREAM_DIR);
}

int VynTestStreams::durationMs(Kind kind)
{
    // The temporary folder receives the subtitle files a film recipe writes, so the cache folder
    // is not touched without its lock.
    return recipe(kind, QDir::tempPath()).durationMs;
}

QString VynTestStreams::path(Kind kind)
{
    const QString dir = cacheDir();
    QDir().mkpath(dir);
    // Several test processes may ask at once: one generates, the others wait for it.
    QLockFile lock(dir + QStringLiteral("/generate.lock"));
    // As long as the wait for ffmpeg below; with QLockFile's default of 30 s, another process
    // could take over the lock during a slow generation.
    lock.setStaleLockTime(120000);
    if (!lock.tryLock(120000)) {
        qWarning() << "test streams: lock not obtained in" << dir;
        return {};
    }
    const Recipe r = recipe(kind, dir);
    const QString target = dir + QLatin1Char('/') + QLatin1String(r.file);
    // Checked under the lock, so a process that waited finds the file the first one made. A
    // missing file has size 0 and is generated like an empty one.
    if (QFileInfo(target).size() > 0)
        return target;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        qWarning() << "test streams: ffmpeg not found";
        return {};
    }
    // ffmpeg writes under another name, so a run that is interrupted leaves no half-written file
    // that the size check above would accept.
    const QString partial = target + QStringLiteral(".part");
    QProcess process;
    // Brings ffmpeg's error output into readAll() for the warning below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ffmpeg, QStringList{"-hide_banner", "-loglevel", "error", "-y"} + r.args + QStringList{partial});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << "test streams: ffmpeg failed for" << r.file << process.readAll();
        process.kill();
        QFile::remove(partial);
        return {};
    }
    // QFile::rename() does not overwrite, so an empty target left in place would make it fail.
    QFile::remove(target);
    if (!QFile::rename(partial, target))
        return {};
    return target;
}
