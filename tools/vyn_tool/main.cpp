// vyn-tool: command-line checks of playlists, catalogs and streams.
#include "vyn_tool.h"
#include "vyn_private_files.h"
#include "vyn_redact.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <clocale>
#include <cstdio>
#ifdef VYN_TOOL_FULL_NAME
#include <QProcess>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#endif

namespace {
QMap<QString, VynToolCommand> &commands()
{
    static QMap<QString, VynToolCommand> map;
    return map;
}

#ifdef VYN_TOOL_FULL_NAME
// Runs the same command line with the executable that has every subcommand, in this process's
// place where the system allows it, and returns its exit code.
int runFullTool(const QStringList &args)
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/" VYN_TOOL_FULL_NAME);
#ifdef Q_OS_UNIX
    const QByteArray file = QFile::encodeName(path);
    QList<QByteArray> encoded;
    for (const QString &a : args)
        encoded << a.toLocal8Bit();
    std::vector<char *> argv{const_cast<char *>(file.constData())};
    for (QByteArray &a : encoded)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(file.constData(), argv.data());
#endif
    QProcess full;
    full.setProcessChannelMode(QProcess::ForwardedChannels);
    full.setInputChannelMode(QProcess::ForwardedInputChannel);
    full.start(path, args);
    if (!full.waitForFinished(-1) || full.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "vyn-tool: cannot run %s\n", VYN_TOOL_FULL_NAME);
        return 1;
    }
    return full.exitCode();
}
#endif
} // namespace

bool vynToolRegister(VynToolCommand command)
{
    commands().insert(command.name, std::move(command));
    return true;
}

void vynToolOut(const QByteArray &text)
{
    // The last guard: no command prints the configured user name or password.
    const QByteArray line = vynRedactSecrets(QString::fromUtf8(text)).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void vynToolErr(const QString &line)
{
    const QByteArray bytes = vynRedactSecrets(line).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

std::optional<QString> vynToolReadPassword(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

std::optional<VynXtreamCredentials> vynToolXtreamAccount(const QString &server, const QString &user,
                                                         const QString &passwordFile)
{
    const auto password = vynToolReadPassword(passwordFile);
    if (!password) {
        vynToolErr(QStringLiteral("Fichier de mot de passe illisible"));
        return std::nullopt;
    }
    auto credentials = vynXtreamCredentials(QStringLiteral("xtream"), server, user, *password);
    if (!credentials) {
        vynToolErr(QStringLiteral("Serveur Xtream invalide"));
        return std::nullopt;
    }
    vynSetRedactedSecrets({credentials->user, credentials->pass});
    return credentials;
}

int vynToolUsage()
{
    vynToolErr(QStringLiteral("usage: vyn-tool COMMAND [ARGS]"));
    for (const auto &c : commands())
        vynToolErr(QStringLiteral("  vyn-tool ") + c.usage);
    return 2;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses other numeric locales
    vynRedactAllLogs();
    vynMakeFilesPrivate(); // what the tool writes (caches, preferences) is the user's alone
    QStringList args = app.arguments().mid(1);
#ifdef VYN_TOOL_FULL_NAME
    if (args.isEmpty() || !commands().contains(args.first()))
        return runFullTool(args);
#endif
    if (args.isEmpty() || !commands().contains(args.first()))
        return vynToolUsage();
    const auto command = commands().value(args.takeFirst());
    return command.run(args);
}
