#pragma once
// Type-to-jump in a long list: letters typed in quick succession add up to the start of a name, and
// the list goes to the next row whose name starts with them. Names and typing are compared from the
// name's first letter or digit, in lower case, accents folded, so "e" finds "Élysée TV" and "|FR| Arte"
// is found by "f".

#include <QString>
#include <QStringView>
#include <functional>

// Whether `name`, from its first letter or digit, starts with `folded` (typing already folded).
bool vynNameStartsWith(QStringView name, QStringView folded);
// Typing in the form names are compared in: lower case, accents folded.
QString vynFoldTyping(QStringView typed);

class VynTypeJump
{
public:
    // Letters further apart than this start a new word.
    static constexpr qint64 kPauseMs = 1000;

    // The row to go to once `typed` arrives at `nowMs`, the list standing on `current` (-1 for none)
    // among `count` rows named by `nameAt`; -1 when no name starts with what was typed. One letter, or
    // the same letter again and again, goes to the next row that starts with it (and round to the top);
    // a longer word is looked for from the current row on, so the row reached stays while it matches.
    int next(QStringView typed, qint64 nowMs, int current, int count, const std::function<QString(int)> &nameAt);
    // What was typed so far, folded.
    const QString &word() const { return m_word; }

private:
    QString m_word;
    qint64 m_lastMs = 0;
    bool m_typing = false; // a word was started
};
