#pragma once
// The program's look and the keyboard and mouse rules that hold in every
// window, installed by one call at start: by the program, the screenshot
// tool and every test program alike, so that what is tested and pictured is
// what the user gets.
namespace quobix {

// The program's style, the access-key rules, Enter on a focused button and
// the wheel over a drop-down list. Call it once, after the application is
// made and before any window: the windows' own key previews, installed
// later, see a key first.
void installProgramRules();

}  // namespace quobix
