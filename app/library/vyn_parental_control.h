#pragma once
// The parental PIN (a salted SHA-256 hash in the preference file) and whether it was entered.

#include "vyn_preference_store.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

class VynParentalControl : public QObject
{
    Q_OBJECT

public:
    explicit VynParentalControl(VynPreferenceStore &store) : m_store(store) {}

    static QString hashPin(const QString &pin, const QString &salt);
    // Whether a PIN is set.
    bool enabled() const;
    bool checkPin(const QString &pin) const;
    // Sets or removes the PIN; either locks again.
    QCoro::Task<> setPin(QString pin);
    QCoro::Task<> removePin();
    bool unlocked() const { return m_unlocked; }
    void setUnlocked(bool unlocked);
    // Locks again without telling anyone (the application went to the background, the source changed).
    void lockQuietly() { m_unlocked = false; }

signals:
    void changed();

private:
    VynPreferenceStore &m_store;
    bool m_unlocked = false;
};
