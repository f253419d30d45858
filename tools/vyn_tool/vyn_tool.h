#pragma once
// Subcommand registry of vyn-tool: each subcommand file registers one handler at start.

#include "vyn_playlist_url.h"

#include <QStringList>
#include <functional>
#include <optional>


struct VynToolCommand
{
    QString name;
    QString usage; // one line: "m3u [--stats] FILE"
    // Receives the arguments after the subcommand name; returns the exit code
    // (0 success, 1 unreadable input or failure, 2 usage error).
    std::function<int(const QStringList &args)> run;
};

// Call from a static initialiser: static const bool registered = vynToolRegister({...});
bool vynToolRegister(VynToolCommand command);

// Output helpers: UTF-8 on stdout / stderr, one line each.
void vynToolOut(const QByteArray &line);
void vynToolErr(const QString &line);
// Prints the usage text of every subcommand on stderr and returns 2.
int vynToolUsage();
// The password as written in its file, without the line ending an editor adds; none when unreadable.
std::optional<QString> vynToolReadPassword(const QString &path);
// The Xtream account of a command line: the server, the user name and the password read from its file,
// hidden from every line printed afterwards. Nothing, and the reason said on stderr, for an unreadable
// password file or a server that is no address; the command then exits 2.
std::optional<VynXtreamCredentials> vynToolXtreamAccount(const QString &server, const QString &user,
                                                         const QString &passwordFile);
// The credential-store service of a data folder's library.
QString vynToolSecretService(const QString &dataDir);
// Removes the entries a command made in the credential store for its run: the password and an M3U
// address kept as typed. The user name stays, so `films` and `episodes` can run on the folder with
// their own password file.
void vynToolForgetSecrets(const QString &dataDir);
