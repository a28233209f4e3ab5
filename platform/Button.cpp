// Push buttons, check boxes, radio buttons and group boxes: the wrapper CButton.

#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QCheckBox>

namespace plat {
using namespace detail;

// ---- CButton ------------------------------------------------------------------------------------

void CButton::SetCheck(int state) {
    // When As gives null, or the button cannot be checked, the call does nothing.
    auto* b = As<QAbstractButton>(this);
    if (!b || !b->isCheckable())
        return;
    if (auto* c = qobject_cast<QCheckBox*>(b)) {
        // Only a tristate check box keeps the indeterminate state; on any other check box every
        // state but BST_UNCHECKED checks it.
        if (state == BST_INDETERMINATE && c->isTristate())
            c->setCheckState(Qt::PartiallyChecked);
        else
            c->setCheckState(state == BST_UNCHECKED ? Qt::Unchecked : Qt::Checked);
        return;
    }
    // Other checkable buttons have two states, so BST_INDETERMINATE reads back as BST_CHECKED.
    b->setChecked(state != BST_UNCHECKED);
}

int CButton::GetCheck() const {
    auto* b = As<QAbstractButton>(this);
    if (!b || !b->isCheckable())
        return BST_UNCHECKED;
    // Qt's three check states map back one to one; a two-state button can only give checked or
    // unchecked.
    if (auto* c = qobject_cast<QCheckBox*>(b))
        return c->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
               : c->checkState() == Qt::Checked        ? BST_CHECKED
                                                       : BST_UNCHECKED;
    return b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

} // namespace plat
