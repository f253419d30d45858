#include "vyn_parental_control.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

QString VynParentalControl::hashPin(const QString &pin, const QString &salt)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((salt + u':' + pin).toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool VynParentalControl::enabled() const { return m_store.contains(QStringLiteral("vyn_pin_hash")); }

bool VynParentalControl::checkPin(const QString &pin) const
{
    const auto stored = m_store.string(QStringLiteral("vyn_pin_hash"));
    if (!stored)
        return false;
    return *stored == hashPin(pin, m_store.string(QStringLiteral("vyn_pin_salt")).value_or(QString()));
}

QCoro::Task<> VynParentalControl::setPin(QString pin)
{
    QStringList parts;
    auto *rng = QRandomGenerator::system(); // the operating system's secure source
    for (int i = 0; i < 12; ++i)
        parts << QString::number(rng->bounded(256));
    const QString salt = parts.join(u'-');
    m_store.setStrings({{QStringLiteral("vyn_pin_salt"), salt}, {QStringLiteral("vyn_pin_hash"), hashPin(pin, salt)}});
    m_unlocked = false;
    emit changed();
    co_return;
}

QCoro::Task<> VynParentalControl::removePin()
{
    m_store.removeAll({QStringLiteral("vyn_pin_hash"), QStringLiteral("vyn_pin_salt")});
    m_unlocked = false;
    emit changed();
    co_return;
}

void VynParentalControl::setUnlocked(bool unlocked)
{
    if (m_unlocked == unlocked)
        return;
    m_unlocked = unlocked;
    emit changed();
}
