// vyn-tool catalog subcommands: m3u, merge, identity, score, normalize.
#include "vyn_tool.h"

#include "vyn_channels.h"
#include "vyn_content_identity.h"
#include "vyn_error.h"
#include "vyn_json_writer.h"
#include "vyn_m3u.h"
#include "vyn_playlist_url.h"
#include "vyn_response_text.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>
#include <cstdio>
#include <limits>
#include <optional>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Five offline subcommands that read a playlist, a cache file, titles or an address and print the
// result, with exit code 0 for success, 1 for input that cannot be read or parsed, and 2 for wrong
// arguments. The file commands load their bytes through readFile or mappedBytes, the title
// commands take lines from stdinLines, and the parsing, merging and scoring happen in the library
// calls they make. Each command is wrapped in guarded, which turns exceptions into an error line,
// and is registered by the static initializer at the end, before main runs.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        vynToolErr(QStringLiteral("vyn-tool: cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

#ifdef Q_OS_UNIX
// Only async-signal-safe calls are allowed here, hence write and _exit instead of vynToolErr and
// exit. It must not return either: the interrupted read would run again and fault again.
void onBusError(int)
{
    static const char message[] = "vyn-tool: the file changed while it was read\n";
    // The length leaves out the terminating NUL, and the result is stored only because write may
    // be declared as one whose result must be used.
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(1);
}
#endif

// The bytes of an open file, mapped rather than copied when the system allows it (copying a 40 MB
// playlist costs the system more than parsing it); they live as long as `file` stays open. Pipes and
// empty files are read.
QByteArray mappedBytes(QFile &file)
{
    const qint64 size = file.size();
    // The size is tested first, so an empty file or a pipe reporting 0 bytes never reaches map. A
    // refused mapping also yields nullptr and falls through to the plain read.
    if (uchar *mapped = size > 0 && size <= std::numeric_limits<qsizetype>::max() ? file.map(0, size) : nullptr) {
#ifdef Q_OS_UNIX
        // Another program cutting the file short while it is read would otherwise end the tool
        // with a bare bus error.
        std::signal(SIGBUS, onBusError);
#endif
        // fromRawData neither copies nor owns the memory, so closing or destroying the file leaves
        // the returned array, and any shallow copy of it, pointing at unmapped pages.
        return QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size));
    }
    return file.readAll();
}

// A failed open gives the same empty array as empty input, so callers see no lines rather than an
// error.
QByteArray readStdin()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

// Standard input, one title per line (LF or CRLF), decoded as a download without charset.
QStringList stdinLines()
{
    const QByteArray bytes = readStdin();
    QString text = vynResponseText(bytes, {});
    // Only one final newline is dropped, as it ends the last title rather than starting another.
    // "a\r\nb\r\n" becomes "a\r\nb\r", splits into two pieces, and loses each CR below, giving "a"
    // and "b".
    if (text.endsWith(u'\n'))
        text.chop(1);
    // Both tests are needed: no input at all gives no lines, while a lone newline leaves the text
    // empty but the bytes not, and so counts as one empty title.
    if (text.isEmpty() && bytes.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    for (QString &l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return lines;
}

int usage(const char *line)
{
    vynToolErr(QStringLiteral("usage: vyn-tool ") + QString::fromUtf8(line));
    return 2;
}

int runM3u(const QStringList &args)
{
    constexpr const char *kUsage = "m3u [--stats] FILE";
    bool stats = false;
    QString path;
    for (const QString &a : args) {
        // The flag is accepted once, before or after the file name. A second --stats fails this
        // test and is then refused by the next one for its leading dash.
        if (a == QLatin1StringView("--stats") && !stats)
            stats = true;
        else if (a.startsWith(u'-') || !path.isNull())
            return usage(kUsage);
        else
            path = a;
    }
    if (path.isNull())
        return usage(kUsage);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        vynToolErr(QStringLiteral("vyn-tool: cannot read %1: %2").arg(path, file.errorString()));
        return 1;
    }
    // The array may point straight into the mapping, so file is declared before it and stays open
    // until the function returns.
    const QByteArray bytes = mappedBytes(file);
    QElapsedTimer timer;
    timer.start();
    const VynM3uPlaylist playlist = vynParseM3uBody(bytes); // no Content-Type: UTF-8 when valid, else ISO-8859-1
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    VynJsonWriter out(stats ? 64 : bytes.size() * 2);
    if (stats) {
        // The time is rounded to a tenth of a millisecond: 12.3456 ms becomes 123 after scaling
        // and rounding, and prints as 12.3.
        out.beginObject()
            .key(u"channels").value(qint64(playlist.channelCount()))
            .key(u"categories").value(qint64(playlist.categoryCount()))
            .key(u"parse_ms").value(double(qRound64(ms * 10)) / 10)
            .endObject();
    } else {
        playlist.writeJson(out);
    }
    vynToolOut(out.bytes());
    return 0;
}

int runMerge(const QStringList &args)
{
    constexpr const char *kUsage = "merge FILE";
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return usage(kUsage);
    const auto bytes = readFile(args.first());
    if (!bytes)
        return 1;
    QList<VynChannelSource> sources;
    // The first 64 bytes, stripped of surrounding whitespace, decide the format: an opening brace
    // means a live cache file, anything else is parsed as M3U. Both branches fill the same source
    // list, so merging does not depend on where it came from.
    const QByteArray head = bytes->left(64).trimmed();
    if (head.startsWith('{')) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            vynToolErr(QStringLiteral("vyn-tool: %1 is not a live cache file: %2").arg(args.first(), error.errorString()));
            return 1;
        }
        const QJsonObject cache = doc.object();
        // Channels get their category names through this id-to-name table, so it must be filled
        // before the channel loop. If an id occurs twice, the later name wins.
        QHash<QString, QString> names;
        for (const QJsonValue &c : cache.value(QLatin1StringView("categories")).toArray()) {
            const QJsonObject o = c.toObject();
            names.insert(vynJsonText(o.value(QLatin1StringView("id"))), vynJsonText(o.value(QLatin1StringView("name"))));
        }
        // A missing or non-array "channels" value reads as an empty array, so no source is added
        // and no error is reported.
        const QJsonArray channels = cache.value(QLatin1StringView("channels")).toArray();
        sources.reserve(channels.size());
        for (const QJsonValue &c : channels)
            sources.append(VynChannelSource::fromJson(c.toObject(), names));
    } else {
        const VynM3uPlaylist playlist = vynParseM3uBody(*bytes);
        sources.reserve(playlist.channelCount());
        for (const VynM3uChannel &c : playlist.channels())
            sources.append(VynChannelSource::fromM3u(c));
    }
    const QList<VynMergedChannel> merged = vynMergeChannels(std::move(sources));
    VynJsonWriter out(bytes->size() * 2);
    out.beginArray();
    for (const VynMergedChannel &m : merged) {
        out.beginObject().member(u"id", m.id).member(u"name", m.name).key(u"sources").beginArray();
        for (const VynChannelSource &s : m.sources)
            s.writeJson(out);
        out.endArray().endObject();
    }
    out.endArray();
    vynToolOut(out.bytes());
    return 0;
}

int runIdentity(const QStringList &args)
{
    if (!args.isEmpty())
        return usage("identity < TITLES");
    // One result is printed for each input line, empty ones included, so output can be matched to
    // titles by position.
    for (const QString &line : stdinLines())
        vynToolOut(vynContentIdentity(line).toUtf8());
    return 0;
}

int runScore(const QStringList &args)
{
    constexpr const char *kUsage = "score [--lang CODE] < TITLES";
    QString lang = QStringLiteral("fr");
    // --lang is accepted only as the first of exactly two arguments; otherwise only an empty list
    // passes, and the language stays "fr".
    if (args.size() == 2 && args[0] == QLatin1StringView("--lang"))
        lang = args[1];
    else if (!args.isEmpty())
        return usage(kUsage);
    for (const QString &line : stdinLines())
        vynToolOut(QByteArray::number(vynSourceScore(line, lang)));
    return 0;
}

int runNormalize(const QStringList &args)
{
    if (args.size() != 1)
        return usage("normalize URL");
    const QVariantMap result = vynNormalizePlaylist({{QStringLiteral("type"), QStringLiteral("m3u")},
                                                     {QStringLiteral("url"), args.first()}});
    VynJsonWriter out;
    out.beginObject();
    // The explicit list fixes the output order, since a QVariantMap would iterate alphabetically
    // and put password first. Keys missing from the result are left out, not printed as empty.
    for (const char16_t *k : {u"type", u"url", u"username", u"password"}) {
        const QString key = QString::fromUtf16(k);
        if (!result.contains(key))
            continue;
        // The password is never printed; the conversion shows it was found.
        out.member(key, key == u"password" ? QStringLiteral("***") : result.value(key).toString());
    }
    out.endObject();
    vynToolOut(out.bytes());
    return 0;
}

// A failure inside a subcommand (an explicit charset violated) is reported, not thrown out of main.
template<int (*F)(const QStringList &)>
int guarded(const QStringList &args)
{
    try {
        return F(args);
    } catch (const std::exception &e) {
        vynToolErr(QStringLiteral("vyn-tool: ") + QString::fromUtf8(e.what()));
        return 1;
    }
}

// The && chain registers the commands in this order and stops at the first call that returns
// false. The variable exists only to run these calls during static initialization.
[[maybe_unused]] const bool registered = vynToolRegister({QStringLiteral("m3u"), QStringLiteral("m3u [--stats] FILE"), guarded<runM3u>})
    && vynToolRegister({QStringLiteral("merge"), QStringLiteral("merge FILE   (M3U playlist or live cache file)"), guarded<runMerge>})
    && vynToolRegister({QStringLiteral("identity"), QStringLiteral("identity < TITLES"), guarded<runIdentity>})
    && vynToolRegister({QStringLiteral("score"), QStringLiteral("score [--lang CODE] < TITLES"), guarded<runScore>})
    && vynToolRegister({QStringLiteral("normalize"), QStringLiteral("normalize URL"), guarded<runNormalize>});

} // namespace
