#pragma once
// The OK key, one rule for every view and page state. Return, Enter and a remote's Select run what has
// the focus. Space does so too on buttons, tiles and list rows, as a keyboard user expects of a button,
// but never in a text field, where it types a space, nor on a page with a player, where it plays and
// pauses whatever has the focus (VynPlayPauseKey takes it first).

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <qqmlintegration.h>

// OK on a button-like item or a page without a text field: Return, Enter, Select or Space.
bool vynIsActivateKey(int key);
// OK in a text field: Return, Enter or Select.
bool vynIsSubmitKey(int key);
// Typing: printable text other than a blank, without Ctrl, Alt or Meta (shortcuts are not typing).
// A blank is OK on buttons and rows, so it never starts typing.
bool vynIsTypingKey(const QString &text, int modifiers);
// A text field has the focus: letters, a blank, "+" and "-" are its to type.
bool vynTextFieldHasFocus(const QQuickItem *focus);

// The same rule for the views: VynKeys.isActivate(event.key), VynKeys.isSubmit(event.key).
class VynKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static bool isActivate(int key) { return vynIsActivateKey(key); }
    Q_INVOKABLE static bool isSubmit(int key) { return vynIsSubmitKey(key); }
    Q_INVOKABLE static bool isTyping(const QString &text, int modifiers) { return vynIsTypingKey(text, modifiers); }
};
