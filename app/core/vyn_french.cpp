#include "vyn_french.h"

#include "vyn_text_chars.h"
#include "vyn_words.h"

using namespace vyn::text;
namespace words = vyn::words;

// The words of the language text normalised (ç -> c, é è ê ë -> e, _ -> -; trimming changes no word),
// read on the fly.
bool vynIsFrenchLowered(QStringView s, bool subtitles)
{
    auto mapped = [](char16_t c) -> char16_t {
        switch (c) {
        case u'ç':
            return u'c';
        case u'é':
        case u'è':
        case u'ê':
        case u'ë':
            return u'e';
        case u'_':
            return u'-';
        default:
            return c;
        }
    };
    bool vost = false, french = false;
    char word[11];
    qsizetype len = 0;
    auto endWord = [&]() {
        if (len >= 2 && len <= 10) {
            switch (words::classifyLower(word, len)) {
            case words::Vostfr:
            case words::Stfr:
            case words::Subfrench:
                vost = true;
                break;
            case words::Fr:
            case words::Fra:
            case words::Fre:
            case words::Francais:
            case words::French:
            case words::Truefrench:
            case words::Vf:
            case words::Vff:
            case words::Vfq:
            case words::Vfi:
                french = true;
                break;
            default:
                break;
            }
        }
        len = 0;
    };
    for (QChar ch : s) {
        const char16_t c = mapped(ch.unicode());
        if (isWordChar(c)) {
            if (len < 11)
                word[len] = char(asciiLower(c));
            ++len;
        } else if (len) {
            endWord();
        }
    }
    if (len)
        endWord();
    if (vost)
        return subtitles;
    return french;
}

bool vynIsFrench(const QString &text, bool subtitles) { return vynIsFrenchLowered(lower(text), subtitles); }
