// vyn-tool: command-line checks of playlists, catalogs and streams.
#include "vyn_tool.h"
#include "vyn_private_files.h"
#include "vyn_redact.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <clocale>
#include <cstdio>

namespace {
QMap<QString, VynToolCommand> &commands()
{
    static QMap<QString, VynToolCommand> map;
    return map;
}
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
    if (args.isEmpty() || !commands().contains(args.first()))
        return vynToolUsage();
    const auto command = commands().value(args.takeFirst());
    return command.run(args);
}
