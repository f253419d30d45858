#pragma once
// Whether the interface may animate what moves at rest (the home's beams): the user's "Animations"
// setting, and the desktop's own wish for fewer animations. Qt 6.4 exposes no such wish (QStyleHints
// has none, and the platform theme's UI-effects hint is not filled in on Linux), so it is read where
// the desktop publishes it: the settings of the desktop portal on the session bus, GNOME's
// "enable-animations" and KDE's animation speed factor (0 means none). A desktop without a portal
// asks for nothing.

#include <QObject>
#include <QDBusMessage>
#include <QVariant>
#include <optional>
#include <qqmlintegration.h>

class QQmlEngine;
class QJSEngine;

class VynMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The desktop asks for fewer animations.
    Q_PROPERTY(bool reduced READ reduced NOTIFY reducedChanged)

public:
    // Tests make their own over the bus they set up; the program uses instance().
    explicit VynMotion(QObject *parent = nullptr);
    static VynMotion *instance();
    static VynMotion *create(QQmlEngine *, QJSEngine *);

    bool reduced() const { return m_reduced; }

    // What one portal setting says about animations: true to reduce, false to allow, nothing when the
    // setting is not about animations (or its value is not understood).
    static std::optional<bool> reducedBy(const QString &group, const QString &key, const QVariant &value);

signals:
    void reducedChanged();

private slots:
    // The portal's SettingChanged(group, key, value).
    void onSettingChanged(const QDBusMessage &message);

private:
    void read(const QString &group, const QString &key);
    void apply(const QString &group, const QString &key, const QVariant &value);

    bool m_reduced = false;
};
