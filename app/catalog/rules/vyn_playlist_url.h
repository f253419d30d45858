#pragma once
// Playlist configuration: Xtream credentials from the stored values, conversion of an
// Xtream "get.php" M3U link into an Xtream source, and the playlist page's validation rules.
// Pure functions: the caller reads the preference store and passes the values in.

#include <QString>
#include <QVariantMap>
#include <optional>

// The map {"base", "user", "pass"}.
struct VynXtreamCredentials
{
    QString base; // server address, trimmed, without any trailing "/"
    QString user; // trimmed
    QString pass; // as typed
    QVariantMap toMap() const;
};

// The Xtream credentials of a configuration: nothing unless the type is "xtream" and the server
// (trimmed, without trailing "/"), the user name (trimmed) and the password (as typed) are all
// present; a null QString stands for an absent key.
std::optional<VynXtreamCredentials> vynXtreamCredentials(const QString &playlistType, const QString &server,
                                                         const QString &username, const QString &password);
// The stored form of base + "/live/" + E(user) + "/" + E(pass) + "/" + streamId + ".ts" (streamId as
// given): the user name and password are placeholders, put back only when the engine opens it.
QString vynXtreamLiveAddress(const VynXtreamCredentials &credentials, const QString &streamId);

// `vynNormalizePlaylist`: the argument itself (shared data, same contents) when there is nothing to
// convert, else a copy set to type "xtream" with "url", "username" and "password". Never fails.
// `converted` (optional) tells which of the two happened.
QVariantMap vynNormalizePlaylist(const QVariantMap &description, bool *converted = nullptr);

// The playlist page's fields, as vynValidatePlaylist reads and may change them.
struct VynPlaylistForm
{
    QString type; // "xtream" or "m3u"
    QString name;
    QString server;
    QString username;
    QString password;
    QString m3uUrl;
};

// Result of vynValidatePlaylist: ok, or the (untranslated French) message and the field to focus.
struct VynPlaylistValidation
{
    enum class Field { None, Name, Server, Username, Password, M3uUrl };
    bool ok = false;
    QString message;
    Field focus = Field::None;
};

// The check of the playlist page before it saves: may switch form.type to "xtream" and fill server, username and password
// (conversion of a get.php link); then checks the fields top to bottom, so the message and the
// focus go to the first field on screen that is wrong.
VynPlaylistValidation vynValidatePlaylist(VynPlaylistForm &form);
