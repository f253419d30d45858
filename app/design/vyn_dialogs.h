#pragma once
// The remote-control dialogs as awaitable steps (PIN, parental unlock, yes/no, language), and the one
// transient message at the bottom of a window. Each dialog is a QML popup with its own focus scope.

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QVariant>
#include <optional>
#include <qqmlintegration.h>

class QQuickItem;
class VynLibrary;

// Shows a dialog of the module over `context`'s window and answers what it closed with (null when
// dismissed or when the view went away). `file` is a view of this folder ("VynPinDialog.qml") or a
// path in the module ("players/VynTrackDialog.qml").
QCoro::Task<QVariant> vynShowDialog(QQuickItem *context, QString file, QVariantMap properties);

// The PIN dialog: the entered PIN, or none when cancelled.
QCoro::Task<std::optional<QString>> vynAskPin(QQuickItem *context, QString title);
// Whether a protected action may go ahead; a forced check always asks and never unlocks the session.
QCoro::Task<bool> vynUnlock(QQuickItem *context, bool force = false, VynLibrary *library = nullptr);
// Title and two buttons, "Annuler" (focused) and "Confirmer"; true only for "Confirmer".
QCoro::Task<bool> vynConfirmAction(QQuickItem *context, QString title);
// The language picker; a chosen code is stored at once (every label re-translates).
QCoro::Task<std::optional<QString>> vynShowLanguagePicker(QQuickItem *context, VynLibrary *library = nullptr);
// Replaces the message shown at the bottom of the window, if any, by `text` for `durationMs`.
inline constexpr int kVynMessageMs = 3000;
void vynShowMessage(QQuickItem *context, const QString &text, int durationMs = kVynMessageMs);

// Relay between a dialog's QML and the step awaiting it.
class VynDialogAnswer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dialog steps")
public:
    using QObject::QObject;
    Q_INVOKABLE void answer(const QVariant &value);
    bool answered() const { return m_done; }
signals:
    void answeredWith(const QVariant &value);
private:
    bool m_done = false;
};

// The dialog steps for QML: each calls `callback` with its answer when it ends.
class VynDialogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE void unlock(QQuickItem *context, bool force, const QJSValue &callback);
    Q_INVOKABLE void askPin(QQuickItem *context, const QString &title, const QJSValue &callback);
    Q_INVOKABLE void confirmAction(QQuickItem *context, const QString &title, const QJSValue &callback);
    // The quit question of the home and the rail; quits through the host on "QUITTER".
    Q_INVOKABLE void confirmQuit(QQuickItem *context, const QJSValue &callback = QJSValue());
    Q_INVOKABLE void chooseLanguage(QQuickItem *context, const QJSValue &callback = QJSValue());
    Q_INVOKABLE void message(QQuickItem *context, const QString &text, int durationMs = kVynMessageMs);
};

// The quit question (title, text, ANNULER focused, QUITTER): true when the user chose to quit.
QCoro::Task<bool> vynConfirmQuit(QQuickItem *context);
