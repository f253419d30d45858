// Catch-up addresses on any text: the first line is an #EXTINF line (its catch-up attributes), the
// second the stream address, the rest the times. Whatever the template, the address is bounded by
// it (a placeholder is at most four times its length, a percent-encoded character nine), a template
// without placeholders is kept as it is, and a shift address starts with the stream's.
#include "vyn_catchup.h"

#include <QStringList>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList parts = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(u'\n');
    const QString extinf = parts.value(0);
    const QString stream = parts.value(1);
    const qint64 start = parts.value(2).toLongLong() % 4'000'000'000LL;
    const qint64 end = start + parts.value(3).toLongLong() % 1'000'000LL;
    const qint64 now = end + parts.value(4).toLongLong() % 1'000'000LL;
    const VynCatchup catchup = vynM3uCatchup(extinf, parts.value(5));
    if (catchup.days < 0 || catchup.days > 365 || std::abs(catchup.correctionHours) > 24)
        std::abort();
    const auto address = vynCatchupAddress(catchup, stream, start, end, now);
    if (!address)
        return 0;
    if (address->size() > 9 * (catchup.source.size() + stream.size()) + 256)
        std::abort();
    const bool plain = !catchup.source.contains(u'{');
    if (catchup.mode == VynCatchupMode::Default && plain && *address != catchup.source)
        std::abort();
    if (catchup.mode == VynCatchupMode::Shift && !address->startsWith(stream))
        std::abort();
    return 0;
}
