#include "vyn_launcher_request.h"

#include <QCryptographicHash>

QString vynLauncherToken(const QString &sourceKey, const QString &kind, const QString &id)
{
    const QString text = sourceKey + u'\n' + kind + u':' + id;
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

VynLauncherTarget vynResolveLauncherRequest(const QVariantMap &request, const QString &sourceKey,
                                            const QList<VynMedia> &history, const QList<VynMedia> &favorites)
{
    VynLauncherTarget target;
    const QVariant token = request.value(QStringLiteral("token"));
    if (token.typeId() == QMetaType::QString) {
        const QString wanted = token.toString();
        for (const auto *list : {&history, &favorites}) {
            for (const VynMedia &m : *list)
                if (vynLauncherToken(sourceKey, m.kind, m.id) == wanted) {
                    target.media = m;
                    break;
                }
            if (target.media)
                break;
        }
    }
    static const QStringList sections{QStringLiteral("films"), QStringLiteral("series"), QStringLiteral("tv"),
                                      QStringLiteral("favorites"), QStringLiteral("history")};
    const QVariant section = request.value(QStringLiteral("section"));
    if (section.typeId() == QMetaType::QString && sections.contains(section.toString()))
        target.section = section.toString();
    return target;
}
