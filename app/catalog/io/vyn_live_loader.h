#pragma once
// The one loader of the live lists, used by the playlist page's test of a new configuration and by
// the catalog refresh: an Xtream account (login, then its live categories and streams) or an M3U
// address, turned into the live cache's two lists. Every failure says what failed, in words the
// user can act on; none of them names the address or the account.

#include "vyn_error.h"
#include "vyn_playlist_url.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <chrono>
#include <exception>

// A live source to load: Xtream credentials, or an M3U address (as typed or stored, with its credentials).
struct VynLiveSource
{
    bool m3u = false;
    VynXtreamCredentials xtream;
    QString m3uAddress;
    // Every request's time limit; zero keeps the usual ones (the login's, the API's, the playlist's).
    std::chrono::milliseconds timeLimit{0};
};

// The live cache's two lists, ready to be written, and what the user is told besides.
struct VynLoadedLive
{
    QByteArray categories; // a JSON list
    QByteArray channels;   // a JSON list
    qsizetype categoryCount = 0;
    qsizetype channelCount = 0;
    // A French text (marked for translation, `%1` filled by noticeArg) to show beside the success:
    // the lists loaded but the account's connections are all in use.
    const char *notice = nullptr;
    QString noticeArg;
};

// A failure of the loader's own rules (the answer came but is not what a playlist is). The French
// text is a translation source; `arg` fills its `%1`.
class VynLiveLoadError : public VynError
{
public:
    VynLiveLoadError(const char *french, QString arg = {});
    const char *text() const noexcept { return m_text; }
    const QString &arg() const noexcept { return m_arg; }

private:
    const char *m_text;
    QString m_arg;
};

// Loads the live lists of the source. Throws VynLiveLoadError, VynHttpStatusError, VynTimeoutError
// or VynNetworkError; vynLiveLoadFailureText turns any of them into the text to show.
QCoro::Task<VynLoadedLive> vynLoadLiveLists(VynLiveSource source);

// What failed, in the language of `languageCode` ("fr", "en", ...): the loader's own failures, an HTTP
// status, the transport failures (unknown host, refused, time-out, certificate, ...). Never holds an address.
QString vynLiveLoadFailureText(const std::exception_ptr &failure, const QString &languageCode);
QString vynLiveLoadFailureText(const std::exception &failure, const QString &languageCode);
// The same, but "" for a failure that is not one of loading (a state error, an unknown exception).
QString vynLiveLoadFailureReason(const std::exception_ptr &failure, const QString &languageCode);

// The text of a notice of VynLoadedLive in that language; "" without one.
QString vynLiveLoadNoticeText(const VynLoadedLive &loaded, const QString &languageCode);
