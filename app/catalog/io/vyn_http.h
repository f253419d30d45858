#pragma once
// The one HTTP layer of the program: GET with a total time limit on the UI thread's network access
// manager (TLS verified, Qt's default safe redirect policy), and JSON decoding off the UI thread.
// Addresses carry the user's credentials: no error text made here ever contains the address.

#include "vyn_error.h"

#include <QByteArray>
#include <QIODevice>
#include <QCoroTask>
#include <QJsonValue>
#include <QString>
#include <chrono>

// A transport failure (refused, unreachable, TLS, cut connection, ...), with a short French text.
class VynNetworkError : public VynError
{
public:
    enum class Kind { InvalidAddress, Refused, HostNotFound, Closed, Tls, Unreachable, Proxy, Redirect, Cancelled, TooLarge, Other };
    VynNetworkError(Kind kind, QString message) : VynError(std::move(message)), m_kind(kind) {}
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

struct VynHttpResponse
{
    int status = 0;
    QByteArray body;
    QByteArray contentType; // the Content-Type header as sent, may be empty
};

// The largest body taken: room for the biggest real catalogs (M3U exports of several hundred MB
// exist) while an endless or absurd answer cannot eat the memory.
constexpr qint64 kVynHttpMaxBody = qint64(1) << 30;

// GETs the address without extra headers. Any HTTP status is returned (the caller applies its own
// status rule). Throws VynTimeoutError when the whole exchange takes longer than the limit and
// VynNetworkError for an invalid address or a transport failure, and (kind TooLarge) as soon as the
// announced length or the bytes received go over maxBody.
QCoro::Task<VynHttpResponse> vynHttpGet(QString address, std::chrono::milliseconds limit,
                                        qint64 maxBody = kVynHttpMaxBody);
// The same, with the body written to `sink` as it arrives instead of held in memory (the response's
// body stays empty): for answers of hundreds of MB that are read as a stream afterwards. A failed
// write aborts the exchange with a VynNetworkError.
QCoro::Task<VynHttpResponse> vynHttpGetInto(QString address, std::chrono::milliseconds limit, qint64 maxBody,
                                            QIODevice *sink);

// A decoded JSON answer and its UTF-8 text, which a cache may store as it is.
struct VynJsonPayload
{
    QJsonValue value;
    QByteArray utf8; // the JSON text as UTF-8 (the server's own bytes when they were UTF-8)
};

// The body as text by the response text rule, decoded as JSON. Pure and synchronous; throws
// VynFormatError for invalid bytes or invalid JSON. Any JSON value is accepted at the top.
VynJsonPayload vynDecodeJsonBody(const QByteArray &body, const QByteArray &contentType);
// The same on a background worker.
QCoro::Task<VynJsonPayload> vynDecodeJsonBodyAsync(QByteArray body, QByteArray contentType);
// A JSON text that is already UTF-8 (a cache file), decoded on a background worker; throws VynFormatError.
QCoro::Task<QJsonValue> vynDecodeJsonAsync(QByteArray utf8);
