#include "vyn_preference_store.h"

#include "vyn_error.h"
#include "vyn_library_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {
constexpr int kSchemaVersion = 1;

QString encodeList(const QStringList &list)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

std::optional<QStringList> decodeList(const QString &text)
{
    const auto doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isArray())
        return std::nullopt;
    QStringList out;
    for (const auto &v : doc.array()) {
        if (!v.isString())
            return std::nullopt;
        out << v.toString();
    }
    return out;
}
} // namespace

VynPreferenceStore::~VynPreferenceStore()
{
    close();
}

void VynPreferenceStore::close()
{
    if (m_connection.isEmpty())
        return;
    {
        auto db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    m_open = false;
}

bool VynPreferenceStore::open(const QString &path)
{
    close();
    m_path = path;
    m_values.clear();
    m_movedAside.clear();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (openFile() && loadAll()) {
        m_open = true;
        return true;
    }
    close();
    // Keep the unreadable file (and its journal) for the user; start from defaults.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    m_movedAside = path + QStringLiteral(".unreadable-") + stamp;
    QFile::rename(path, m_movedAside);
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString side = path + QLatin1String(suffix);
        if (QFile::exists(side))
            QFile::rename(side, m_movedAside + QLatin1String(suffix));
    }
    qCWarning(lcLibrary) << "preference file unreadable, moved aside to" << m_movedAside;
    m_values.clear();
    if (openFile() && loadAll()) {
        m_open = true;
        return true;
    }
    close();
    qCWarning(lcLibrary) << "preference file cannot be created at" << path;
    return false;
}

bool VynPreferenceStore::openFile()
{
    m_connection = QStringLiteral("vyn_prefs_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return false;
    QSqlQuery q(db);
    // quick_check reads every page: a damaged file is refused here rather than later.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != QLatin1String("ok"))
        return false;
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return false;
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return false;
    const int version = q.value(0).toInt();
    if (version == 0) {
        if (!db.tables().isEmpty())
            return false; // someone else's database
        if (!db.transaction())
            return false;
        QSqlQuery c(db);
        const bool ok = c.exec(QStringLiteral(
                            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
            && c.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
        if (!ok || !db.commit()) {
            db.rollback();
            return false;
        }
    } else if (version != kSchemaVersion) {
        return false;
    }
    return true;
}

bool VynPreferenceStore::loadAll()
{
    auto db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT key, type, value FROM prefs")))
        return false;
    while (q.next()) {
        const QString key = q.value(0).toString();
        const auto type = Type(q.value(1).toInt());
        const QVariant raw = q.value(2);
        switch (type) {
        case Type::Bool: m_values.insert(key, raw.toLongLong() != 0); break;
        case Type::Int: m_values.insert(key, raw.toLongLong()); break;
        case Type::Double: m_values.insert(key, raw.toDouble()); break;
        case Type::String: m_values.insert(key, raw.toString()); break;
        case Type::StringList: {
            auto list = decodeList(raw.toString());
            if (list)
                m_values.insert(key, *list);
            else
                qCWarning(lcLibrary) << "preference" << key << "holds an unreadable list; ignored";
            break;
        }
        default:
            qCWarning(lcLibrary) << "preference" << key << "has an unknown type; ignored";
        }
    }
    return true;
}

std::optional<QString> VynPreferenceStore::string(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend() || it->typeId() != QMetaType::QString)
        return std::nullopt;
    return it->toString();
}

std::optional<bool> VynPreferenceStore::boolean(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend() || it->typeId() != QMetaType::Bool)
        return std::nullopt;
    return it->toBool();
}

std::optional<double> VynPreferenceStore::real(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend() || it->typeId() != QMetaType::Double)
        return std::nullopt;
    return it->toDouble();
}

void VynPreferenceStore::write(const QString &key, Type type, const QVariant &stored)
{
    if (!m_open)
        throw VynStateError(QStringLiteral("Préférences indisponibles"));
    auto db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO prefs (key, type, value) VALUES (?, ?, ?) "
                             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"));
    q.addBindValue(key);
    q.addBindValue(int(type));
    q.addBindValue(stored);
    if (!q.exec()) {
        qCWarning(lcLibrary) << "preference write failed for" << key << q.lastError().text();
        throw VynError(QStringLiteral("Écriture des préférences impossible"));
    }
}

void VynPreferenceStore::setBool(const QString &key, bool value)
{
    write(key, Type::Bool, qint64(value ? 1 : 0));
    m_values.insert(key, value);
}

void VynPreferenceStore::setInt(const QString &key, qint64 value)
{
    write(key, Type::Int, value);
    m_values.insert(key, value);
}

void VynPreferenceStore::setDouble(const QString &key, double value)
{
    write(key, Type::Double, value);
    m_values.insert(key, value);
}

void VynPreferenceStore::setString(const QString &key, const QString &value)
{
    write(key, Type::String, value);
    m_values.insert(key, value);
}

void VynPreferenceStore::setStringList(const QString &key, const QStringList &value)
{
    write(key, Type::StringList, encodeList(value));
    m_values.insert(key, value);
}

void VynPreferenceStore::remove(const QString &key)
{
    if (!m_open)
        throw VynStateError(QStringLiteral("Préférences indisponibles"));
    auto db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM prefs WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec())
        throw VynError(QStringLiteral("Écriture des préférences impossible"));
    m_values.remove(key);
}
