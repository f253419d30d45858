// Content identity, source score, channel name and announced height on any text.
#include "vyn_channels.h"
#include "vyn_content_identity.h"
#include "vyn_text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Two readings of the bytes: UTF-8 (the usual case) and raw UTF-16 units (lone surrogates, any code unit).
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString units(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
    for (const QString &title : {utf8, units}) {
        const QString id = vynContentIdentity(title);
        // Words of [a-z0-9] joined by single blanks.
        for (qsizetype i = 0; i < id.size(); ++i) {
            const char16_t c = id[i].unicode();
            const bool word = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
            if (!word && !(c == u' ' && i > 0 && i + 1 < id.size() && id[i - 1] != u' '))
                std::abort();
        }
        for (const QString &lang : {QString(), QStringLiteral("en"), QStringLiteral("pt-br"), QString(), title.left(4)}) {
            const int score = vynSourceScore(title, lang);
            if (score < 0 || score > 300)
                std::abort();
        }
        vynIsFrench(title, true);
        // A cleaned name has no blank at either end, no bracket or bar, and no run of blanks.
        const QString name = vynChannelName(title);
        if (!name.isEmpty() && (vyn::text::isTrimSpace(name.front().unicode()) || vyn::text::isTrimSpace(name.back().unicode())))
            std::abort();
        for (qsizetype i = 0; i < name.size(); ++i) {
            const char16_t c = name[i].unicode();
            if (c == u'[' || c == u']' || c == u'(' || c == u')' || c == u'|')
                std::abort();
            if (vyn::text::isJsSpace(c) && (c != u' ' || (i + 1 < name.size() && vyn::text::isJsSpace(name[i + 1].unicode()))))
                std::abort();
        }
        const int h = vynAnnouncedHeight(title);
        if (h != 0 && h != 480 && h != 576 && h != 720 && h != 1080 && h != 2160 && h != 4320)
            std::abort();
    }
    return 0;
}
