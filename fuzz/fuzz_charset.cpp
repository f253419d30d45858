// The response charset rule on any Content-Type and body: the only failure is a format error for
// bytes invalid under a strict choice, the text reads back to the very bytes, and the project's
// UTF-8 check agrees with Qt's decoder.
#include "vyn_error.h"
#include "vyn_response_text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first line is the Content-Type header, the rest the body.
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    const QByteArray contentType = newline < 0 ? input : input.left(newline);
    const QByteArray body = newline < 0 ? QByteArray() : input.mid(newline + 1);

    const bool valid = vynBytesValidFor(VynTextEncoding::Utf8, body);
    if (valid != (QString::fromUtf8(body).toUtf8() == body))
        std::abort();
    if (vynBytesValidFor(VynTextEncoding::Ascii, body) && !valid)
        std::abort(); // ASCII is UTF-8

    const VynResponseCharset cs = vynResponseCharset(contentType, body);
    try {
        const QString text = vynResponseText(body, contentType);
        if (cs.encoding == VynTextEncoding::Latin1) {
            if (text.toLatin1() != body || text.size() != body.size())
                std::abort();
        } else if (text.toUtf8() != body || !vynBytesValidFor(cs.encoding, body)) {
            std::abort();
        }
    } catch (const VynFormatError &) {
        if (!cs.strict || vynBytesValidFor(cs.encoding, body))
            std::abort();
    }
    return 0;
}
