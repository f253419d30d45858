#include "vyn_dialogs.h"

#include "vyn_async.h"
#include "vyn_focus_navigator.h"
#include "vyn_library.h"
#include "vyn_translations.h"
#include "vyn_window_frame.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <memory>

using namespace std::chrono_literals;

namespace {
const QString kModule = QStringLiteral("qrc:/qt/qml/Vyn/");

// "VynPinDialog.qml" is a view of this folder; "players/VynTrackDialog.qml" one of another subsystem.
QUrl viewUrl(const QString &file)
{
    // A bare "VynToast.qml" resolves to qrc:/qt/qml/Vyn/design/VynToast.qml; a name containing a
    // slash is taken from the module root unchanged.
    return QUrl(kModule + (file.contains(u'/') ? file : QStringLiteral("design/") + file));
}

// `shared`: the object outlives the page it was opened from (its bindings must not die with the
// page's context), so it is made in the engine's root context.
QObject *create(QQuickItem *context, const QString &file, QVariantMap properties, bool shared = false)
{
    QQmlEngine *engine = context ? qmlEngine(context) : nullptr;
    if (!engine || !context->window())
        return nullptr;
    QQmlComponent component(engine);
    component.loadUrl(viewUrl(file), QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        qWarning("dialog %s (status %d): %s", qPrintable(file), int(component.status()),
                 qPrintable(component.errorString()));
        return nullptr;
    }
    // In the window's scaled content: a dialog is drawn at the size of the pages around it.
    properties.insert(QStringLiteral("parent"), QVariant::fromValue(VynWindowFrame::contentOf(context->window())));
    QObject *object = component.createWithInitialProperties(properties, shared ? engine->rootContext() : qmlContext(context));
    if (!object) {
        qWarning("dialog %s (status %d): %s", qPrintable(file), int(component.status()),
                 qPrintable(component.errorString()));
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

void call(const QJSValue &callback, const QJSValueList &args)
{
    // An undefined value, such as the default callback of confirmQuit and chooseLanguage, is not
    // callable and is skipped.
    if (callback.isCallable())
        QJSValue(callback).call(args);
}

QVariantMap quitProperties()
{
    return {{QStringLiteral("title"), QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Quitter VYN Player ?"))},
            {QStringLiteral("text"),
             QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "Voulez-vous vraiment fermer l’application ?"))},
            {QStringLiteral("cancelText"), QString::fromUtf8(QT_TRANSLATE_NOOP("Vyn", "ANNULER"))},
            {QStringLiteral("confirmText"), QStringLiteral("QUITTER")},
            {QStringLiteral("icon"), QStringLiteral("quit")},
            {QStringLiteral("danger"), true}};
}

// The control that had the focus when a dialog opened, and the page or dialog it belongs to. The popup
// hands the focus to the window's root when it closes: without this the keys would reach nothing.
struct FocusReturn
{
    // Both are QPointers because the page can be destroyed while the dialog is open; a cleared
    // pointer then fails usable().
    QPointer<QQuickItem> opener;
    QPointer<QQuickItem> scope;

    // Must run before the popup is created, while the opener still holds the focus. The walk
    // starts at the opener, or at `context` when nothing is focused, and stops at the nearest
    // ancestor whose `vynFocusRoot` is true.
    static FocusReturn take(QQuickItem *context)
    {
        FocusReturn r;
        QQuickWindow *window = context ? context->window() : nullptr;
        r.opener = window ? window->activeFocusItem() : nullptr;
        for (QQuickItem *p = r.opener ? r.opener.data() : context; p; p = p->parentItem())
            if (p->property("vynFocusRoot").toBool()) {
                r.scope = p;
                break;
            }
        return r;
    }
    static bool usable(const QQuickItem *item)
    {
        if (!item || !item->window() || !item->isEnabled())
            return false;
        for (const QQuickItem *p = item; p; p = p->parentItem())
            if (!p->isVisible())
                return false;
        return true;
    }
    // Whether the keys would reach nothing useful: no focus, a hidden one, or one outside the page.
    bool lost() const
    {
        QQuickWindow *window = scope ? scope->window() : opener ? opener->window() : nullptr;
        QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
        // With no window `focused` is null too, and usable() rejects it first, so the window is
        // not dereferenced.
        if (!usable(focused) || focused == window->contentItem())
            return true;
        // Any focus root counts, not just the recorded one: a new page that has taken the focus in
        // the meantime keeps it.
        for (QQuickItem *p = focused; p; p = p->parentItem())
            if (p->property("vynFocusRoot").toBool())
                return false;
        return true;
    }
    // Back to the opener while it is still shown; else to the page's first control. `onlyIfLost`
    // leaves alone a focus that the caller has put somewhere on purpose.
    void restore(bool onlyIfLost = false) const
    {
        if (onlyIfLost && !lost())
            return;
        // An opener that now sits in another window than its page is passed over in favour of the
        // page.
        if (usable(opener) && (!scope || opener->window() == scope->window())) {
            if (!opener->hasActiveFocus())
                opener->forceActiveFocus(Qt::PopupFocusReason);
            return;
        }
        if (!usable(scope))
            return;
        QQuickItem *focused = scope->window()->activeFocusItem();
        for (QQuickItem *p = focused; p; p = p->parentItem())
            if (p == scope && focused != scope && usable(focused))
                return; // the page already put it somewhere of its own
        if (scope->metaObject()->indexOfMethod("focusFirst()") >= 0)
            QMetaObject::invokeMethod(scope, "focusFirst");
        if (scope->window()->activeFocusItem() == scope || !VynFocusNavigator::focusFirstStop(scope))
            scope->forceActiveFocus(Qt::PopupFocusReason);
    }
};

// Keyed by window address. A toast is a child of its window's content item and dies with it, which
// clears the QPointer; a later window at the same address therefore gets a new toast instead of a
// dangling one.
QHash<QQuickWindow *, QPointer<QObject>> &toasts()
{
    static QHash<QQuickWindow *, QPointer<QObject>> byWindow;
    return byWindow;
}
} // namespace

void VynDialogAnswer::answer(const QVariant &value)
{
    // The first answer wins. A dialog that has answered may still be destroyed, or its opener may
    // be, and those handlers also call this with a null value.
    if (m_done)
        return;
    m_done = true;
    emit answeredWith(value);
}

// `file` and `properties` are taken by value so that they live in the coroutine frame; references
// to a caller's temporaries could dangle after the first suspension.
QCoro::Task<QVariant> vynShowDialog(QQuickItem *context, QString file, QVariantMap properties)
{
    auto relay = std::make_unique<VynDialogAnswer>();
    // The coroutine frame owns the relay and QML only borrows it, so the relay lasts until this
    // step ends.
    properties.insert(QString::fromUtf8("answer"), QVariant::fromValue(relay.get()));
    const FocusReturn focus = FocusReturn::take(context);
    QPointer<QObject> dialog = create(context, file, properties);
    if (!dialog)
        co_return QVariant();
    // The window or engine going away ends the dialog like a dismissal.
    QObject::connect(dialog, &QObject::destroyed, relay.get(), [r = relay.get()] { r->answer(QVariant()); });
    // The relay is also the receiver of these connections, so they vanish with it and the lambdas
    // cannot run on a dead pointer. If only the opener goes, the dialog still exists and is
    // deleted below.
    QObject::connect(context, &QObject::destroyed, relay.get(), [r = relay.get()] { r->answer(QVariant()); });
    QMetaObject::invokeMethod(dialog, "open");
    const QVariant value = co_await qCoro(relay.get(), &VynDialogAnswer::answeredWith);
    if (dialog && file == QString::fromUtf8("VynPinDialog.qml")) {
        // The field stays until the popup's closing has settled.
        co_await QCoro::sleepFor(300ms);
    }
    // Deletion is deferred because the answer may come from one of the dialog's own handlers,
    // still on the stack.
    if (dialog)
        dialog->deleteLater();
    focus.restore();
    // The popup's own closing may settle the focus after the answer: once more on the next turn.
    QTimer::singleShot(0, [focus] { focus.restore(true); });
    co_return value;
}

QCoro::Task<std::optional<QString>> vynAskPin(QQuickItem *context, QString title)
{
    QVariantMap properties;
    properties.insert(QString::fromUtf8("title"), title);
    const QVariant v = co_await vynShowDialog(context, QString::fromUtf8("VynPinDialog.qml"), properties);
    // Tells a dismissal, which arrives as a null variant, from an entered string.
    if (v.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return v.toString();
}

QCoro::Task<bool> vynUnlock(QQuickItem *context, bool force, VynLibrary *library)
{
    if (!library)
        library = VynLibrary::instance();
    if (!library->parental())
        co_return true;
    if (!force && library->unlocked())
        co_return true;
    QPointer<QQuickItem> view(context);
    const QString title =
        vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Contrôle parental"), QStringLiteral("Parental control"));
    const auto pin = co_await vynAskPin(context, title);
    if (!view || !pin)
        co_return false;
    if (library->checkPin(*pin)) {
        if (!force)
            library->setUnlocked(true);
        co_return true;
    }
    vynShowMessage(view, vynTranslate(QT_TRANSLATE_NOOP("Vyn", "Code incorrect"), QStringLiteral("Incorrect PIN")));
    co_return false;
}

QCoro::Task<bool> vynConfirmAction(QQuickItem *context, QString title)
{
    QVariantMap properties;
    properties.insert(QString::fromUtf8("title"), title);
    const QVariant v = co_await vynShowDialog(context, QString::fromUtf8("VynConfirmDialog.qml"), properties);
    // The type is checked first because a non-empty string such as "yes" would also convert to
    // true.
    co_return v.typeId() == QMetaType::Bool && v.toBool();
}

QCoro::Task<bool> vynConfirmQuit(QQuickItem *context)
{
    const QVariant v = co_await vynShowDialog(context, QString::fromUtf8("VynConfirmDialog.qml"), quitProperties());
    co_return v.typeId() == QMetaType::Bool && v.toBool();
}

QCoro::Task<std::optional<QString>> vynShowLanguagePicker(QQuickItem *context, VynLibrary *library)
{
    if (!library)
        library = VynLibrary::instance();
    // Taken here as well as inside vynShowDialog, because storing the language can disturb the
    // focus after that step has already restored it.
    const FocusReturn focus = FocusReturn::take(context);
    const QVariant v = co_await vynShowDialog(context, QString::fromUtf8("VynLanguagePicker.qml"), QVariantMap());
    // An empty code counts as no choice, so nothing is stored.
    if (v.typeId() != QMetaType::QString || v.toString().isEmpty())
        co_return std::nullopt;
    const QString code = v.toString();
    co_await library->setValue(QString::fromUtf8("vyn_app_language"), code);
    // The new language lays the page out again (mirrored for Arabic): the focus stays with the opener.
    focus.restore();
    QTimer::singleShot(0, [focus] { focus.restore(true); });
    co_return code;
}

void vynShowMessage(QQuickItem *context, const QString &text, int durationMs)
{
    if (!context || !context->window())
        return;
    QQuickWindow *window = context->window();
    // The first message in a window inserts a null entry here, which then takes the same path as a
    // toast that has been destroyed.
    QPointer<QObject> &toast = toasts()[window];
    if (!toast) {
        toast = create(context, QStringLiteral("VynToast.qml"), {}, true);
        if (!toast)
            return;
        // The `parent` set in create() is only the visual parent; this one ties the toast's
        // lifetime to the window's content.
        toast->setParent(window->contentItem());
    }
    // Untyped parameters of a QML function are exposed as QVariant, so both arguments must be
    // passed as that type to match.
    QMetaObject::invokeMethod(toast, "show", Q_ARG(QVariant, text), Q_ARG(QVariant, durationMs));
}

void VynDialogs::unlock(QQuickItem *context, bool force, const QJSValue &callback)
{
    // The lambda captures nothing on purpose: the closure is a temporary that is gone while the
    // coroutine is suspended, whereas parameters are copied into its frame. The other wrappers
    // below follow the same pattern.
    vynDetach([](QPointer<QQuickItem> c, bool f, QJSValue cb) -> QCoro::Task<> {
        const bool ok = co_await vynUnlock(c, f);
        if (c)
            call(cb, {QJSValue(ok)});
    }(context, force, callback));
}

void VynDialogs::askPin(QQuickItem *context, const QString &title, const QJSValue &callback)
{
    vynDetach([](QPointer<QQuickItem> c, QString t, QJSValue cb) -> QCoro::Task<> {
        const auto pin = co_await vynAskPin(c, t);
        // JavaScript receives null for a cancelled prompt, which stays distinct from an empty
        // string.
        if (c)
            call(cb, {pin ? QJSValue(*pin) : QJSValue(QJSValue::NullValue)});
    }(context, title, callback));
}

void VynDialogs::confirmAction(QQuickItem *context, const QString &title, const QJSValue &callback)
{
    vynDetach([](QPointer<QQuickItem> c, QString t, QJSValue cb) -> QCoro::Task<> {
        const bool yes = co_await vynConfirmAction(c, t);
        if (c)
            call(cb, {QJSValue(yes)});
    }(context, title, callback));
}

void VynDialogs::confirmQuit(QQuickItem *context, const QJSValue &callback)
{
    vynDetach([](QPointer<QQuickItem> c, QJSValue cb) -> QCoro::Task<> {
        const bool yes = co_await vynConfirmQuit(c);
        if (c)
            call(cb, {QJSValue(yes)});
        // `c` is tested again because the callback has just run and may have destroyed the view.
        if (yes && c)
            if (QQmlEngine *engine = qmlEngine(c))
                emit engine->quit(); // the host closes the window and ends the loop
    }(context, callback));
}

void VynDialogs::chooseLanguage(QQuickItem *context, const QJSValue &callback)
{
    vynDetach([](QPointer<QQuickItem> c, QJSValue cb) -> QCoro::Task<> {
        const auto code = co_await vynShowLanguagePicker(c);
        // As with the PIN, null tells the callback that no language was chosen.
        if (c)
            call(cb, {code ? QJSValue(*code) : QJSValue(QJSValue::NullValue)});
    }(context, callback));
}

void VynDialogs::message(QQuickItem *context, const QString &text, int durationMs)
{
    vynShowMessage(context, text, durationMs);
}
