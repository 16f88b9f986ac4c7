#pragma once
// The mouse wheel over a drop-down list. A closed list that does not have the
// focus leaves the wheel to the window: the window scrolls (or nothing
// happens) instead of the list silently changing its choice, a unit beside a
// typed number above all. A list takes the focus by a click or Tab, never by
// the wheel; once the user has given it the focus, the wheel steps through
// its choices as usual.
namespace quobix {

// Installs the rule for the whole program; calling it again does nothing.
void installWheelRule();

}  // namespace quobix
