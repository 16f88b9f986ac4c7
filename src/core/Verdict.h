#pragma once
// What a calculation says about its result, for the window's status bar.
//
// Computation returns a list of verdicts in the order they happen; the window
// hands the list to CalculatorWindow::showVerdicts, which applies it from first
// to last: each verdict plays its sound, then writes its panel. A later verdict
// on the same panel replaces an earlier one, so "the last warning that holds
// decides the panel" and "one sound per warning" follow from the order alone.
// A window that reports a failure in a message box rather than on a panel
// gives a box verdict (Verdict::box): its text in a box with the OK button.
#include <optional>
#include <string>
#include <vector>

namespace quobix {

// The status squares a panel can show. None writes the text with no square
// (or, with no text either, hides and empties the panel).
enum class Lamp { None, Grn, Yel, Org, Red, Blu };

inline constexpr const char* kDing = "ding.wav";    // warnings
inline constexpr const char* kLaser = "laser.wav";  // errors

struct Verdict {
    int panel = 1;      // status panel, from 1
    Lamp lamp = Lamp::None;
    std::string text;
    std::string sound;  // wave file played before the panel is written ("" for none)
    std::optional<std::string> boxTitle{};  // set: the text goes to a message box with this title, no panel

    static Verdict normal(int panel = 1) { return {panel, Lamp::Grn, "Normal", {}}; }
    static Verdict empty(int panel) { return {panel, Lamp::None, {}, {}}; }
    // A warning that plays the warning sound.
    static Verdict warn(int panel, Lamp lamp, std::string text) { return {panel, lamp, std::move(text), kDing}; }
    // A failure reported in a message box (OK button, no icon), no panel and no sound.
    static Verdict box(std::string text, std::string title) {
        return {0, Lamp::None, std::move(text), {}, std::move(title)};
    }

    bool operator==(const Verdict&) const = default;
};

using Verdicts = std::vector<Verdict>;

}  // namespace quobix
