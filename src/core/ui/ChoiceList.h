#pragma once
// What every drop-down list of choices does: the row it opened on is kept in
// the window's saved index; a row change runs `changed`; Enter runs `entered`
// and closes the list; Esc goes back to the saved row and closes it; closing
// runs `closed` (the windows move the focus on there).
#include "core/ui/MultiColumnCombo.h"

#include <QObject>

#include <functional>
#include <utility>

namespace quobix {

template <class Index>
void wireChoiceList(MultiColumnCombo* list, QObject* context, Index& savedIndex, std::function<void()> changed,
                    std::function<void()> entered, std::function<void()> closed) {
    QObject::connect(list, &MultiColumnCombo::ListDropDown, context,
                     [list, &savedIndex] { savedIndex = static_cast<Index>(list->selectedRow()); });
    QObject::connect(list, &MultiColumnCombo::ListSelChange, context, std::move(changed));
    QObject::connect(list, &MultiColumnCombo::ListCloseUp, context, std::move(closed));
    QObject::connect(list, &MultiColumnCombo::ListKeyPress, context,
                     [list, &savedIndex, entered = std::move(entered)](int key) {
                         if (key == 13) {
                             entered();
                             list->setListOpen(false);
                         } else if (key == 27) {
                             list->setSelectedRow(savedIndex);
                             list->setListOpen(false);
                         }
                     });
}

}  // namespace quobix
