#include "vyn_words.h"

#include <cstdint>

namespace vyn::words {

namespace {
// Up to eight lower-case ASCII characters packed into one integer, so a word lookup is a switch.
constexpr uint64_t pack(const char *s)
{
    uint64_t v = 0;
    for (int i = 0; s[i]; ++i)
        v = (v << 8) | uint8_t(s[i]);
    return v;
}
} // namespace

Word classifyLower(const char *w, qsizetype n)
{
    if (n < 2 || n > 10)
        return None;
    if (n > 8) {
        const QLatin1StringView v(w, n);
        if (v == QLatin1StringView("multilang"))
            return MultiLang;
        if (v == QLatin1StringView("subfrench"))
            return Subfrench;
        if (v == QLatin1StringView("truefrench"))
            return Truefrench;
        return None;
    }
    uint64_t key = 0;
    for (qsizetype i = 0; i < n; ++i)
        key = (key << 8) | uint8_t(w[i]);
    switch (key) {
    case pack("full"): return Full;
    case pack("fullhd"): return FullHd;
    case pack("fhd"): return Fhd;
    case pack("uhd"): return Uhd;
    case pack("hd"): return Hd;
    case pack("sd"): return Sd;
    case pack("4k"): return K4;
    case pack("8k"): return K8;
    case pack("4320"): case pack("4320p"): return P4320;
    case pack("2160"): case pack("2160p"): return P2160;
    case pack("1080"): case pack("1080p"): return P1080;
    case pack("720"): case pack("720p"): return P720;
    case pack("576"): case pack("576p"): return P576;
    case pack("480"): case pack("480p"): return P480;
    case pack("hevc"): return Hevc;
    case pack("h265"): return H265;
    case pack("h264"): return H264;
    case pack("vf"): return Vf;
    case pack("vff"): return Vff;
    case pack("vfi"): return Vfi;
    case pack("vfq"): return Vfq;
    case pack("multi"): return Multi;
    case pack("vostfr"): return Vostfr;
    case pack("stfr"): return Stfr;
    case pack("fr"): return Fr;
    case pack("fra"): return Fra;
    case pack("fre"): return Fre;
    case pack("francais"): return Francais;
    case pack("french"): return French;
    default: return None;
    }
}

Word classify(QStringView s, qsizetype b, qsizetype e)
{
    const qsizetype n = e - b;
    if (n < 2 || n > 10)
        return None;
    char buf[10];
    for (qsizetype k = 0; k < n; ++k)
        buf[k] = char(text::asciiLower(s[b + k].unicode())); // word characters are ASCII
    return classifyLower(buf, n);
}

qsizetype fullHdTail(QStringView s, qsizetype e)
{
    qsizetype k = e;
    while (k < s.size() && text::isJsSpace(s[k].unicode()))
        ++k;
    if (k == e || k + 2 > s.size())
        return -1;
    if (text::asciiLower(s[k].unicode()) != u'h' || text::asciiLower(s[k + 1].unicode()) != u'd')
        return -1;
    if (k + 2 < s.size() && text::isWordChar(s[k + 2].unicode()))
        return -1;
    return k + 2;
}

} // namespace vyn::words
