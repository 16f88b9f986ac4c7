#pragma once
// The analysis frequency list: the frequencies (MHz) every loaded data set is
// interpolated onto before the listing and the charts show it.
//
// Modes of the window's frequency entry:
// - Start-Stop-Step: Start, Start + Step, Start + 2 Step, ... up to the last
//   value not beyond Stop (Stop is a point when it falls on the grid). Stop
//   equal to Start asks for a single frequency.
// - Center-BW-Points: Points values from Center - BW/2 to Center + BW/2, both
//   ends included; Points = 1 asks for a single frequency at Center.
// - The circles display always works at one frequency: the first box's value,
//   in either mode.
//
// The list has LastFreqIndex + 1 slots: LastFreqIndex is the number of points
// and the last slot is a spare holding 0 that no display shows. A single
// frequency gives LastFreqIndex 2 and three slots holding that frequency.
// Points are computed as Start + i Step (no running sum, so no drift) and held
// in double precision, as the data sets' frequencies are.
#include "sparam/calc/CheckedArray.h"

#include <optional>
#include <string>

namespace quobix::sparam {

enum class FrequencyMode { None, StartStop, CenterBW };

// The window's frequency boxes as typed (txtStart, txtStop, txtStep).
struct FrequencyBoxes {
    FrequencyMode Mode = FrequencyMode::StartStop;
    bool CirclesDisplay = false;  // the "SmithCircles" display type is chosen
    std::string Start;            // start, or center frequency, MHz
    std::string Stop;             // stop frequency, or bandwidth, MHz
    std::string Step;             // step (MHz), or number of points

    bool operator==(const FrequencyBoxes&) const = default;
};

// The same entry as numbers.
struct FrequencyEntry {
    FrequencyMode Mode = FrequencyMode::StartStop;
    bool CirclesDisplay = false;
    double Start = 0.0;
    double Stop = 0.0;
    double Step = 0.0;
};

struct AnalysisList {
    CheckedArray<double> Freqs;  // MHz
    int LastFreqIndex = 0;
    bool SingleFrequency = false;
};

// Reads the boxes the list needs with the program's one grammar for typed
// numbers (the locale's decimal separator), the same that checked them.
// A box that does not hold a number raises Type mismatch (13).
FrequencyEntry ReadFrequencyBoxes(const FrequencyBoxes& boxes);

// Builds the list; nullopt when no mode is chosen (the list stays as it was).
// An entry that gives no list raises a RuntimeError: more than
// MaxAnalysisPoints points (Overflow, 6); a zero step, a step too small to
// advance in double precision, or a step that leads away from the other end
// (Invalid procedure call, 5). No loop depends on the step reaching an end.
std::optional<AnalysisList> BuildAnalysisFreqs(const FrequencyEntry& entry);

}  // namespace quobix::sparam
