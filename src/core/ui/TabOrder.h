#pragma once
// Keyboard order of a window's controls: Tab walks them as the eye reads the
// window, frame by frame (a frame's controls one after the other, the frame
// itself standing where its top left corner stands), within a frame top to
// bottom and left to right; controls whose tops differ by a few pixels count
// as one row.
//
//   std::vector<QWidget*> stops = readingOrder(client);
//   chainTabOrder(stops);
//
// A frame is a container holding controls, or a panel or group box drawn
// behind its sibling controls: those lying inside it belong to it.
#include <QStringList>

#include <vector>

class QWidget;

namespace quobix {

// True for a control Tab stops at (whether or not it is shown now).
bool takesTabStop(const QWidget* w);

// The Tab stops under root in reading order.
std::vector<QWidget*> readingOrder(QWidget* root, int rowTolerance = 4);

// A window whose design names the order of some of its controls: those
// controls (by objectName) go in that order, as one run standing where the
// first of them stands in reading order; the others keep their places.
void nameTabOrder(QWidget* window, const QStringList& names);
void applyNamedTabOrder(const QWidget* window, std::vector<QWidget*>& stops);

// Makes Tab go through the controls in the order given and Shift+Tab back.
void chainTabOrder(const std::vector<QWidget*>& stops);

// The first box in order the user can type into, shown and enabled; else the
// first stop that can take the focus now; nullptr when none can.
QWidget* firstInput(const std::vector<QWidget*>& stops);

// Options standing together (radio buttons of one parent, or of one button
// group) take one Tab stop: the checked one where one is checked, each as
// before where none is; arrow keys move between them. Follows later checks.
void oneTabStopPerOptionGroup(QWidget* root);

// A window whose design gives the focus on opening to another control names it.
void nameFirstFocus(QWidget* window, const QString& name);

// Gives the window's named first control, else firstInput, the focus as Tab
// would, its text selected so that a typed number replaces it; returns it.
QWidget* focusFirstInput(const QWidget* window, const std::vector<QWidget*>& stops);

}  // namespace quobix
