#pragma once
// Where a source publishes its guide: the XMLTV addresses of an M3U header, the Xtream XMLTV address.
// These addresses carry the user's credentials: they live in memory only and are logged redacted.

#include <QByteArrayView>
#include <QStringList>

struct VynXtreamCredentials;

// The url-tvg and x-tvg-url addresses of the #EXTM3U header, each comma-separated list split and
// trimmed, in order, without repeats; only http and https addresses. Empty when there is no header.
QStringList vynM3uGuideAddresses(QByteArrayView playlist);

// base + "/xmltv.php?username=U&password=P".
QString vynXtreamXmltvAddress(const VynXtreamCredentials &credentials);
