/*
 * Keeps typed preferences in a SQLite file with a full copy in memory. open() checks the file,
 * creates the table in a new one and loads every row it can decode into m_values; the getters then
 * read only that map. The setters and removals build Change entries and pass them to write(),
 * which commits them in one transaction and updates the map only afterwards. A failure to open is
 * sorted into Damaged, where open() sets the file aside and starts a new one, or Unavailable,
 * where the file is left alone and m_failure holds a message. Writing needs a successful open()
 * first.
 */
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
// openFile() treats any other nonzero version as Damaged, so raising this number without adding a
// migration there would make open() set existing files aside.
constexpr int kSchemaVersion = 1;

QString encodeList(const QStringList &list)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

// One element that is not a string rejects the whole list. The text "[]" is valid and gives an
// empty list, which is distinct from nullopt.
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
    // An empty name means no connection is registered, so close() can be called repeatedly, as
    // open() and the destructor do.
    if (m_connection.isEmpty())
        return;
    {
        // The inner scope destroys this handle before removeDatabase(), which requires that no
        // QSqlDatabase object still uses the connection. The false argument keeps the lookup from
        // opening it.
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
    m_failure.clear();
    // SQLite can create the file but not its missing parent folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    Opened opened = openFile();
    if (opened == Opened::Ok && !loadAll())
        opened = Opened::Damaged;
    if (opened == Opened::Ok) {
        m_open = true;
        return true;
    }
    // The connection must be gone before the renames below, since an open file cannot be renamed
    // on every platform.
    close();
    if (opened == Opened::Unavailable) {
        // Locked, not allowed, disk full: the file may be fine, so it stays where it is.
        qCWarning(lcLibrary) << "preference file cannot be opened:" << m_failure;
        return false;
    }
    // Keep the damaged file (and its journal) for the user; start from defaults.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    m_movedAside = path + QStringLiteral(".unreadable-") + stamp;
    QFile::rename(path, m_movedAside);
    // SQLite finds these side files by the database name plus suffix. They take the new name so
    // they still belong to the old file and are not picked up by the fresh one.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString side = path + QLatin1String(suffix);
        if (QFile::exists(side))
            QFile::rename(side, m_movedAside + QLatin1String(suffix));
    }
    qCWarning(lcLibrary) << "preference file damaged, moved aside to" << m_movedAside;
    m_values.clear();
    m_failure.clear();
    if (openFile() == Opened::Ok && loadAll()) {
        m_open = true;
        return true;
    }
    close();
    // Damaged returns leave m_failure empty, so a second failure of that kind still needs a
    // message.
    if (m_failure.isEmpty())
        m_failure = QStringLiteral("Préférences indisponibles");
    qCWarning(lcLibrary) << "preference file cannot be created:" << m_failure;
    return false;
}

// Only the two corruption codes return Damaged, without touching m_failure. Every other error sets
// a message and returns Unavailable, which keeps open() from moving a file that may be intact.
VynPreferenceStore::Opened VynPreferenceStore::classify(const QSqlError &error)
{
    // SQLite's primary result code is the low byte of an extended one.
    bool ok = false;
    // For example, the extended code 261 masks to 5 and is reported as a locked file. A code that
    // is not a number becomes 0 below and takes the default message.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    switch (ok ? code : 0) {
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return Opened::Damaged;
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        m_failure = QStringLiteral("Fichier des préférences verrouillé par un autre programme");
        break;
    case 13: // SQLITE_FULL
        m_failure = QStringLiteral("Disque plein : préférences impossibles à enregistrer");
        break;
    case 3:  // SQLITE_PERM
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN
    case 23: // SQLITE_AUTH
        m_failure = QStringLiteral("Accès refusé au fichier des préférences");
        break;
    default:
        m_failure = QStringLiteral("Préférences indisponibles");
    }
    qCWarning(lcLibrary) << "preference store error" << error.nativeErrorCode() << error.databaseText();
    return Opened::Unavailable;
}

VynPreferenceStore::Opened VynPreferenceStore::openFile()
{
    // Qt connection names are shared by the whole process, so a random one keeps two stores apart.
    // It is stored before anything can fail, so close() can clean up after any early return.
    m_connection = QStringLiteral("vyn_prefs_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    // Waits up to 5000 ms for another program's lock before reporting the file as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return classify(db.lastError());
    QSqlQuery q(db);
    // quick_check reads every page: a damaged file is refused here rather than later.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return classify(q.lastError());
    // A sound file gives the single row "ok"; otherwise the rows describe the problems found.
    if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
        return Opened::Damaged;
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return classify(q.lastError());
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    // A deleted or replaced value is overwritten with zeros, not left in a free page.
    q.exec(QStringLiteral("PRAGMA secure_delete=ON"));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return classify(q.lastError());
    const int version = q.value(0).toInt();
    // SQLite reports 0 for a file whose user_version was never set, which includes a newly created
    // one.
    if (version == 0) {
        if (!db.tables().isEmpty())
            return Opened::Damaged; // someone else's database
        // Statements rather than db.commit(): only a statement's error carries SQLite's code.
        QSqlQuery c(db);
        // The version is set in the same transaction as the table. An interrupted creation
        // therefore leaves version 0 and no table, which the next open treats as a new file.
        const bool ok = c.exec(QStringLiteral("BEGIN"))
            && c.exec(QStringLiteral(
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
            && c.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion))
            && c.exec(QStringLiteral("COMMIT"));
        if (!ok) {
            // The error is copied before the rollback runs on its own query, so classify() sees
            // the cause of the failure. If BEGIN itself failed, the rollback has nothing to undo
            // and its result is ignored.
            const QSqlError error = c.lastError();
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return classify(error);
        }
    } else if (version != kSchemaVersion) {
        return Opened::Damaged;
    }
    return Opened::Ok;
}

// Returns false only when the query cannot run. A row with an undecodable list or an unknown type
// is skipped with a warning and stays in the file, so its key reads as absent.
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
        // Each case inserts the exact C++ type, because the getters compare the variant's type id.
        // Inserting the raw integer here would make boolean() return nullopt.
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

// No conversion between types: a key written with setInt() gives nullopt here, even for a whole
// number such as 1.
std::optional<double> VynPreferenceStore::real(const QString &key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend() || it->typeId() != QMetaType::Double)
        return std::nullopt;
    return it->toDouble();
}

// Throws when the store is closed or any step fails, leaving m_values as it was. Changes apply in
// order, so for a repeated key the last one wins in both the file and the map.
void VynPreferenceStore::write(const QList<Change> &changes)
{
    if (!m_open)
        throw VynStateError(QStringLiteral("Préférences indisponibles"));
    auto db = QSqlDatabase::database(m_connection, false);
    // One transaction: keys that belong together are all written or none is.
    if (!db.transaction()) {
        qCWarning(lcLibrary) << "preference write cannot start" << db.lastError().text();
        throw VynError(QStringLiteral("Écriture des préférences impossible"));
    }
    for (const Change &change : changes) {
        QSqlQuery q(db);
        if (change.remove) {
            q.prepare(QStringLiteral("DELETE FROM prefs WHERE key = ?"));
            q.addBindValue(change.key);
        } else {
            // An existing key gets a new type as well as a new value, so a preference can change
            // type without being removed first.
            q.prepare(QStringLiteral("INSERT INTO prefs (key, type, value) VALUES (?, ?, ?) "
                                     "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"));
            q.addBindValue(change.key);
            q.addBindValue(int(change.type));
            q.addBindValue(change.stored);
        }
        if (!q.exec()) {
            qCWarning(lcLibrary) << "preference write failed for" << change.key << q.lastError().text();
            db.rollback();
            throw VynError(QStringLiteral("Écriture des préférences impossible"));
        }
    }
    if (!db.commit()) {
        qCWarning(lcLibrary) << "preference commit failed" << db.lastError().text();
        db.rollback();
        throw VynError(QStringLiteral("Écriture des préférences impossible"));
    }
    // Runs only after the commit, so the getters never show a value that the file refused.
    for (const Change &change : changes) {
        if (change.remove)
            m_values.remove(change.key);
        else
            m_values.insert(change.key, change.value);
    }
}

void VynPreferenceStore::setBool(const QString &key, bool value)
{
    // The third member is the form stored in the file, here 1 or 0; the fourth is what the map
    // holds, a real bool.
    write({{key, Type::Bool, qint64(value ? 1 : 0), value}});
}

void VynPreferenceStore::setInt(const QString &key, qint64 value)
{
    write({{key, Type::Int, value, value}});
}

void VynPreferenceStore::setDouble(const QString &key, double value)
{
    write({{key, Type::Double, value, value}});
}

void VynPreferenceStore::setString(const QString &key, const QString &value)
{
    write({{key, Type::String, value, value}});
}

void VynPreferenceStore::setStrings(const QList<QPair<QString, QString>> &values)
{
    QList<Change> changes;
    for (const auto &[key, value] : values)
        changes.append({key, Type::String, value, value});
    write(changes);
}

// Values and removals share one transaction. Removals come last, so a key present in both lists
// ends up removed.
void VynPreferenceStore::replaceStrings(const QList<QPair<QString, QString>> &values, const QStringList &removed)
{
    QList<Change> changes;
    for (const auto &[key, value] : values)
        changes.append({key, Type::String, value, value});
    for (const QString &key : removed)
        changes.append({key, Type::String, {}, {}, true});
    write(changes);
}

// Does nothing while closed. Failures are logged and not thrown, so the caller is not told that
// old text may remain.
void VynPreferenceStore::compact()
{
    if (!m_open)
        return;
    auto db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // VACUUM rebuilds the file without its free pages (which may hold text written before
    // secure_delete); the checkpoint then empties the write-ahead log, which held the old pages too.
    if (!q.exec(QStringLiteral("VACUUM")))
        qCWarning(lcLibrary) << "preference store could not be compacted" << q.lastError().nativeErrorCode();
    if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
        qCWarning(lcLibrary) << "preference log could not be emptied" << q.lastError().nativeErrorCode();
}

void VynPreferenceStore::setStringList(const QString &key, const QStringList &value)
{
    // The file gets JSON text and the map gets the list itself, the same form loadAll() rebuilds.
    write({{key, Type::StringList, encodeList(value), value}});
}

void VynPreferenceStore::remove(const QString &key)
{
    removeAll({key});
}

// Removing a key that does not exist is not an error: the DELETE matches no row and the map is
// unchanged.
void VynPreferenceStore::removeAll(const QStringList &keys)
{
    QList<Change> changes;
    for (const QString &key : keys)
        changes.append({key, Type::String, {}, {}, true});
    write(changes);
}
