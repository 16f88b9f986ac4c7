#pragma once
// A plain mark of the keyboard's focus on a list or tree: while the view holds
// the focus a frame two pixels wide in the highlight colour lies around it.
// The platform style marks a focused view by one faint pixel only.
class QAbstractScrollArea;

namespace quobix {

void frameTheFocus(QAbstractScrollArea* view);

}  // namespace quobix
