#pragma once
// The user's settings read as typed values, with their defaults while the store is not open; the
// settings revision views rebuild on, and the interface language it installs.

#include "vyn_preference_store.h"
#include "vyn_tv_quality.h"

#include <QObject>
#include <QString>
#include <QVariant>

class VynPreferences : public QObject
{
    Q_OBJECT

public:
    explicit VynPreferences(VynPreferenceStore &store) : m_store(store) {}

    bool autoRefresh() const;
    QString languageCode() const;
    bool isRtl() const;
    QString subtitleMode() const;
    QString audioLanguageCode() const;
    double speed() const;
    bool highFocus() const;
    bool homeAnimations() const;
    VynTvQuality tvQuality() const;

    // The value as it is stored: a whole number for a key whose value is a double (the playback
    // speed) becomes that double. Throws VynArgumentError ("value", "Unsupported preference type")
    // for anything but a bool, a string or a double.
    static QVariant checked(const QString &key, QVariant value);
    // Writes a value checked() returned.
    void write(const QString &key, const QVariant &value);

    int revision() const { return m_revision; }
    // Installs the language of the settings, then tells the views the settings changed.
    void bumpRevision();
    // Installs the interface language when it is not the one in use.
    void applyLanguage();

signals:
    void revisionChanged();
    void languageChanged();

private:
    VynPreferenceStore &m_store;
    int m_revision = 0;
    QString m_appliedLanguage = QStringLiteral("fr");
};
