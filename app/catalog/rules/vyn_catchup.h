#pragma once
// Catch-up: which channels keep an archive, and the address of a past programme in it. Providers
// publish an archive in one of several forms: M3U attributes naming a mode and an address template,
// or an Xtream server's timeshift paths. Pure: values in, an address out. The addresses carry the
// account; they are built on the way to the engine and never stored or logged as they are.

#include <QString>
#include <QStringView>
#include <QTimeZone>
#include <optional>

enum class VynCatchupMode {
    None,
    Default,      // catchup-source is the whole address (also "vod")
    Append,       // the stream address followed by catchup-source
    Shift,        // the stream address with utc= and lutc= in its query
    Flussonic,    // a Flussonic server: the form follows the stream (HLS or TS)
    FlussonicHls, // Flussonic, HLS form
    FlussonicTs,  // Flussonic, TS form
    Xtream,       // an Xtream server's timeshift path ("xc")
};

struct VynCatchup
{
    VynCatchupMode mode = VynCatchupMode::None;
    QString source;             // catchup-source, with its placeholders
    int days = 0;               // how far back the archive reaches
    double correctionHours = 0; // catchup-correction: the archive's clock against UTC
    bool available() const { return mode != VynCatchupMode::None && days > 0; }
    bool operator==(const VynCatchup &) const = default;
};

// The mode an M3U attribute names ("default", "append", "shift", "flussonic", "flussonic-hls",
// "flussonic-ts", "fs", "xc", "vod"), letter case ignored; None for anything else.
VynCatchupMode vynCatchupModeNamed(QStringView name);

// What an #EXTINF line says of its archive, with the #EXTM3U header's attributes as defaults:
// catchup (or catchup-type), catchup-days, catchup-source, catchup-correction, and the older
// timeshift (days, meaning "shift") and tvg-rec (days). A mode without a stated window keeps one day.
VynCatchup vynM3uCatchup(QStringView extinfLine, QStringView headerLine = {});

// The archive address of the programme [startS, endS) (epoch seconds, UTC) seen at nowS, from the
// channel's stream address; nothing when the mode cannot build one from this address (Flussonic
// without a channel path, Default or Append without a template). Placeholders of catchup-source:
// {utc} ${start}, {utcend} ${end}, {lutc} ${now} ${timestamp}, {duration} ${duration} (seconds),
// {duration:X} {offset:X} (divided by X), {offset} (seconds since the start), {Y} {m} {d} {H} {M} {S}
// of the start, and {utc:FORMAT} ${start:FORMAT} {utcend:FORMAT} ${end:FORMAT} {lutc:FORMAT}
// ${now:FORMAT} with the letters Y m d H M S (a '%' before a letter is allowed). Times are UTC,
// moved by the correction.
std::optional<QString> vynCatchupAddress(const VynCatchup &catchup, const QString &streamAddress, qint64 startS,
                                         qint64 endS, qint64 nowS);

// An Xtream server's archive of one stream.
struct VynXtreamArchive
{
    QString server; // scheme, host and port, no trailing slash
    QString user;
    QString pass;
    QString streamId;
    QTimeZone zone = QTimeZone::utc(); // the server's (server_info.timezone); its times are written in it
};

// {server}/timeshift/{user}/{pass}/{minutes}/{YYYY-MM-DD:HH-MM}/{id}.ts
QString vynXtreamTimeshiftAddress(const VynXtreamArchive &archive, qint64 startS, qint64 endS);
// {server}/streaming/timeshift.php?username=…&password=…&stream={id}&start=YYYY-MM-DD:HH-MM&duration={minutes}
QString vynXtreamLegacyTimeshiftAddress(const VynXtreamArchive &archive, qint64 startS, qint64 endS);
// The archive of an Xtream live address ({server}/live/{user}/{pass}/{id}.{ext} or
// {server}/{user}/{pass}/{id}), for an M3U channel in the "xc" mode; nothing for another shape.
std::optional<VynXtreamArchive> vynXtreamArchiveOf(const QString &liveAddress,
                                                   const QTimeZone &zone = QTimeZone::utc());
