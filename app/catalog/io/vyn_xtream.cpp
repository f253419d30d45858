#include "vyn_xtream.h"

#include "vyn_catalog_env.h"
#include "vyn_library.h"
#include "vyn_stored_address.h"


std::optional<VynXtreamCredentials> vynStoredXtreamCredentials(const VynLibrary *library)
{
    if (!library || !library->isOpen())
        return std::nullopt;
    auto value = [library](const char *key) { return library->stringValue(QString::fromLatin1(key)).value_or(QString()); };
    return vynXtreamCredentials(value("vyn_playlist_type"), value("vyn_xtream_server"),
                                value("vyn_xtream_username"), value(VynLibrary::kPasswordKey));
}

QString vynEncodeQueryComponent(const QString &text)
{
    return vynEncodeUrlComponent(text, true);
}

QString vynEncodeComponent(const QString &text)
{
    return vynEncodeUrlComponent(text, false);
}

QString vynXtreamApiAddress(const VynXtreamCredentials &c, const QString &action, const VynXtreamParams &extra)
{
    QString address = c.base + QStringLiteral("/player_api.php?username=") + vynEncodeQueryComponent(c.user)
        + QStringLiteral("&password=") + vynEncodeQueryComponent(c.pass) + QStringLiteral("&action=") + action;
    for (const auto &[name, value] : extra)
        address += u'&' + vynEncodeQueryComponent(name) + u'=' + vynEncodeQueryComponent(value);
    return address;
}

QCoro::Task<VynJsonPayload> vynXtreamActionPayload(QString action, VynXtreamParams extra)
{
    const auto credentials = vynStoredXtreamCredentials(VynCatalogEnv::library());
    if (!credentials)
        throw VynStateError(QStringLiteral("Aucune playlist Xtream configurée"));
    const VynHttpResponse response = co_await vynHttpGet(vynXtreamApiAddress(*credentials, action, extra), kVynXtreamTimeout);
    if (response.status != 200)
        throw VynHttpStatusError(response.status, QStringLiteral("serveur ") + QString::number(response.status));
    co_return co_await vynDecodeJsonBodyAsync(response.body, response.contentType);
}

QCoro::Task<QJsonValue> vynXtreamAction(QString action, VynXtreamParams extra)
{
    VynJsonPayload payload = co_await vynXtreamActionPayload(std::move(action), std::move(extra));
    co_return payload.value;
}
