#include "vyn_keys.h"

bool vynIsSubmitKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select; }

bool vynIsActivateKey(int key) { return vynIsSubmitKey(key) || key == Qt::Key_Space; }

bool vynTextFieldHasFocus(const QQuickItem *focus)
{
    return focus
           && ((focus->flags() & QQuickItem::ItemAcceptsInputMethod) || focus->inherits("QQuickTextInput")
               || focus->inherits("QQuickTextEdit"));
}

bool vynIsTypingKey(const QString &text, int modifiers)
{
    if (text.isEmpty() || (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    for (QChar c : text)
        if (!c.isPrint() || c.isSpace())
            return false;
    return true;
}
