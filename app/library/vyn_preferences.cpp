#include "vyn_preferences.h"

#include "vyn_error.h"
#include "vyn_translations.h"

bool VynPreferences::autoRefresh() const { return m_store.boolean(QStringLiteral("vyn_auto_refresh")).value_or(true); }

QString VynPreferences::languageCode() const
{
    return m_store.string(QStringLiteral("vyn_app_language")).value_or(QStringLiteral("fr"));
}

bool VynPreferences::isRtl() const { return languageCode().toLower() == QLatin1String("ar"); }

QString VynPreferences::subtitleMode() const
{
    return m_store.string(QStringLiteral("vyn_subtitle_mode")).value_or(QStringLiteral("auto"));
}

QString VynPreferences::audioLanguageCode() const
{
    return m_store.string(QStringLiteral("vyn_audio_language")).value_or(QStringLiteral("fr"));
}

double VynPreferences::speed() const { return m_store.real(QStringLiteral("vyn_playback_speed")).value_or(1.0); }

bool VynPreferences::highFocus() const { return m_store.boolean(QStringLiteral("vyn_high_focus")).value_or(false); }

bool VynPreferences::homeAnimations() const
{
    return m_store.boolean(QStringLiteral("vyn_home_animations")).value_or(true);
}

VynTvQuality VynPreferences::tvQuality() const
{
    const QString q = m_store.string(QStringLiteral("vyn_tv_quality")).value_or(QString());
    if (q == QLatin1String("best"))
        return VynTvQuality::Best;
    if (q == QLatin1String("economy"))
        return VynTvQuality::Economy;
    return VynTvQuality::Automatic;
}

namespace {
// Keys whose stored value is a double: QML hands a whole number (2) over as an integer.
bool isDoubleKey(const QString &key) { return key == QLatin1String("vyn_playback_speed"); }

bool isWholeNumber(int type)
{
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
           || type == QMetaType::ULongLong;
}
} // namespace

QVariant VynPreferences::checked(const QString &key, QVariant value)
{
    if (isWholeNumber(value.typeId()) && isDoubleKey(key))
        value = QVariant(value.toDouble());
    const int type = value.typeId();
    if (type != QMetaType::Bool && type != QMetaType::QString && type != QMetaType::Double)
        throw VynArgumentError(QStringLiteral("value"), QStringLiteral("Unsupported preference type"));
    return value;
}

void VynPreferences::write(const QString &key, const QVariant &value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        m_store.setBool(key, value.toBool());
    else if (type == QMetaType::QString)
        m_store.setString(key, value.toString());
    else
        m_store.setDouble(key, value.toDouble());
}

void VynPreferences::bumpRevision()
{
    applyLanguage(); // before the signal: whatever rebuilds on it finds the new language's texts
    ++m_revision;
    emit revisionChanged();
}

void VynPreferences::applyLanguage()
{
    const QString code = languageCode();
    if (code == m_appliedLanguage)
        return;
    m_appliedLanguage = code;
    vynUseInterfaceLanguage(code);
    emit languageChanged();
}
