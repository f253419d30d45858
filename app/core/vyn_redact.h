#pragma once
// Addresses carry the user's credentials (query values, path segments): this is the only form that may be logged or shown.

#include <QString>
#include <QUrl>

// Replaces the user info, every query value and the credential path segments of Xtream stream
// addresses (/live/USER/PASS/…, /movie/…, /series/…, /timeshift/…) with "***".
QString vynRedactUrl(const QString &url);
// The same for every address quoted inside a text (an engine or network error message).
QString vynRedactText(const QString &text);
