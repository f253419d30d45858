#pragma once
// The palette as QML sees it: every view passes its design colours through color().

#include <QColor>
#include <QObject>
#include <qqmlintegration.h>

class VynColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor playerAccent READ accent CONSTANT)
    Q_PROPERTY(QColor haloColor READ haloColor CONSTANT)
    Q_PROPERTY(double haloBlur READ haloBlur CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)

public:
    using QObject::QObject;

    QColor accent() const;
    QColor haloColor() const;
    double haloBlur() const;
    QColor danger() const { return QColor::fromRgba(0xFFFF9D96); }

    // A design colour given as a 32-bit ARGB number (0x24D9A928).
    Q_INVOKABLE QColor color(double argb) const;
    Q_INVOKABLE QColor themeAccent(const QString &theme) const;
    // The accent at an opacity.
    Q_INVOKABLE QColor accentAt(double opacity) const;
};
