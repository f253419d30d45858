// vynText on its own: the catalog readers use it without the interface language (and so without
// the library the translations read it from).
#include "vyn_translations.h"

#include <QLocale>
#include <cmath>

QString vynText(const QJsonValue &value, const QString &fallback)
{
    QString text;
    if (value.isString())
        text = value.toString();
    else if (value.isDouble()) {
        // The shortest text that reads back as the same number: 7.3 stays "7.3", 7.0 is "7".
        const double d = value.toDouble();
        if (d == std::trunc(d) && std::fabs(d) < 9007199254740992.0)
            text = QString::number(qint64(d));
        else
            text = QString::number(d, 'g', QLocale::FloatingPointShortest);
    } else if (value.isBool())
        text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    text = text.trimmed();
    return text.isEmpty() ? fallback : text;
}
