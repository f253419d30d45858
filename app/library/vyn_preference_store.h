#pragma once
// The persistent key-value store behind every setting: one SQLite file with typed values.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlError;

// Values are bool, qint64, double, QString or QStringList. Every write is one SQLite
// transaction in WAL mode, so a crash at any moment leaves each key at its old or new value.
// All values are also kept in memory: reads never touch the disk.
class VynPreferenceStore
{
public:
    enum class Type { Bool = 1, Int = 2, Double = 3, String = 4, StringList = 5 };

    ~VynPreferenceStore();

    // Opens (or creates) the file. A damaged file (not a database, fails the quick check, unknown
    // layout) is moved aside as "<name>.unreadable-<time>" and a fresh store is created; nothing is
    // deleted. A file that cannot be opened for another reason (locked, not allowed, disk full) is
    // left alone and false is returned, with failureText() saying why.
    bool open(const QString &path);
    // Why the last open failed, in words the user may see; "" after a successful open.
    QString failureText() const { return m_failure; }
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }
    // The file that was moved aside during open, if any.
    QString movedAsidePath() const { return m_movedAside; }

    bool contains(const QString &key) const { return m_values.contains(key); }
    QVariant value(const QString &key) const { return m_values.value(key); }
    std::optional<QString> string(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<double> real(const QString &key) const;
    QStringList keys() const { return m_values.keys(); }

    // Each throws VynError when the write could not be committed; memory then keeps the old value.
    void setBool(const QString &key, bool value);
    void setInt(const QString &key, qint64 value);
    void setDouble(const QString &key, double value);
    void setString(const QString &key, const QString &value);
    void setStringList(const QString &key, const QStringList &value);
    void remove(const QString &key);
    // Keys that belong together, written (or removed) in one transaction: all or none.
    void setStrings(const QList<QPair<QString, QString>> &values);
    void removeAll(const QStringList &keys);
    // Strings written and keys removed in one transaction.
    void replaceStrings(const QList<QPair<QString, QString>> &values, const QStringList &removed);
    // Leaves no old copy of any value in the file or its log: rebuilds the file without free pages
    // and empties the write-ahead log. Best effort; a failure is logged.
    void compact();

private:
    enum class Opened { Ok, Damaged, Unavailable };
    struct Change
    {
        QString key;
        Type type;
        QVariant stored;
        QVariant value;
        bool remove = false;
    };
    void write(const QList<Change> &changes);
    Opened openFile();
    Opened classify(const QSqlError &error);
    bool loadAll();
    void close();

    QString m_path;
    QString m_connection;
    QString m_movedAside;
    QString m_failure;
    bool m_open = false;
    QHash<QString, QVariant> m_values;
};
