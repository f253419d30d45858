#include "vyn_words.h"

#include <array>
#include <cstring>

namespace vyn::words {

namespace {
struct Entry
{
    const char *text;
    Word word;
};
constexpr Entry kWords[] = {
    {"full", Full},     {"fullhd", FullHd}, {"fhd", Fhd},       {"uhd", Uhd},         {"hd", Hd},
    {"sd", Sd},         {"4k", K4},         {"8k", K8},         {"4320", P4320},      {"4320p", P4320},
    {"2160", P2160},    {"2160p", P2160},   {"1080", P1080},    {"1080p", P1080},     {"720", P720},
    {"720p", P720},     {"576", P576},      {"576p", P576},     {"480", P480},        {"480p", P480},
    {"hevc", Hevc},     {"h265", H265},     {"h264", H264},     {"vf", Vf},           {"vff", Vff},
    {"vfi", Vfi},       {"vfq", Vfq},       {"multi", Multi},   {"multilang", MultiLang},
    {"vostfr", Vostfr}, {"stfr", Stfr},     {"subfrench", Subfrench},
    {"fr", Fr},         {"fra", Fra},       {"fre", Fre},       {"francais", Francais},
    {"french", French}, {"truefrench", Truefrench},
};
constexpr qsizetype kLongest = 10;
} // namespace

Word classify(QStringView s, qsizetype b, qsizetype e)
{
    const qsizetype n = e - b;
    if (n < 2 || n > kLongest)
        return None;
    char buf[kLongest + 1];
    for (qsizetype k = 0; k < n; ++k)
        buf[k] = char(text::asciiLower(s[b + k].unicode())); // word characters are ASCII
    buf[n] = 0;
    static const auto lengths = [] {
        std::array<unsigned char, std::size(kWords)> l{};
        for (size_t i = 0; i < std::size(kWords); ++i)
            l[i] = (unsigned char)std::strlen(kWords[i].text);
        return l;
    }();
    for (size_t i = 0; i < std::size(kWords); ++i)
        if (lengths[i] == n && std::memcmp(kWords[i].text, buf, size_t(n)) == 0)
            return kWords[i].word;
    return None;
}

qsizetype fullHdTail(QStringView s, qsizetype e)
{
    qsizetype k = e;
    while (k < s.size() && text::isJsSpace(s[k].unicode()))
        ++k;
    // Without whitespace there is no second word. For "full hd", e is 4 and k becomes 5; 5 + 2 is
    // the size, 7, so "hd" just fits.
    if (k == e || k + 2 > s.size())
        return -1;
    if (text::asciiLower(s[k].unicode()) != u'h' || text::asciiLower(s[k + 1].unicode()) != u'd')
        return -1;
    // The "hd" must end its word: "full hdr" is refused.
    if (k + 2 < s.size() && text::isWordChar(s[k + 2].unicode()))
        return -1;
    return k + 2;
}

} // namespace vyn::words
