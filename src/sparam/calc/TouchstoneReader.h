#pragma once
// The Touchstone reader as a pure parser: a file's name and text in, the data
// set's content or the exact message text out. No file access, no boxes: the
// file side (ReadSnpFile, SnpFile.h) does those.
//
// Accepted: one- and two-port S-parameter files (".s1p", ".s2p") in RI, MA or
// DB format, with an optional noise block after the network data. The option
// line "# <unit> S <format> R <ohms>" needs all six fields; the last one read
// wins. Network lines must rise in frequency; the first data line whose
// frequency does not rise starts the noise block, and every data line after it
// is a noise line. One rule classifies the lines in both passes of the reader
// (counting, then storing), so the arrays always fit.
//
// Numbers are stored as the file gives them: pairs unconverted (double),
// frequencies turned into MHz (single), NFmin and rn single. A noise line's
// Gamma-opt angle is raised by 360 when negative in MA and DB files.
#include "core/platform/MessageBox.h"
#include "sparam/calc/CheckedArray.h"
#include "sparam/calc/SnpDataSet.h"

#include <optional>
#include <string>
#include <string_view>

namespace quobix::sparam {

// Largest file the reader accepts.
inline constexpr long long MaxSnpFileBytes = 200LL * 1024 * 1024;

// A failed load. Either a file error with its own text (shown as
// "File load error" + Text in a box titled "SnP File Error"), or an
// unexpected failure (number and description, "File Load Error SP25 - ").
struct TouchstoneError {
    bool Unexpected = false;
    int Number = 0;
    std::string Text;  // the text after "File load error", or the description

    std::string BoxText() const;
    std::string BoxTitle() const;  // empty: the program's title
    platform::MsgIcon BoxIcon() const;
};

// What a successful parse stores in a data set.
struct TouchstoneData {
    std::string Format;
    std::string FreqUnit;
    std::string ParamType;
    int NumPorts = 0;
    float RefImpedance = 0.0f;
    CheckedArray<float> SFreqs;      // 0..LastSIndex, one spare slot
    CheckedArray<float> NoiseFreqs;  // 0..LastNoiseIndex, one spare slot
    PortArray RawS;                  // (point, row, column)
    SnpNoiseData RawNoise;
    int LastSIndex = 0;
    int LastNoiseIndex = -1;
    bool HasNoise = false;

    // Bytes held by the arrays.
    std::size_t Bytes() const;
};

struct TouchstoneResult {
    std::optional<TouchstoneData> Data;
    TouchstoneError Error;  // meaningful when Data is empty
    bool Ok() const { return Data.has_value(); }
};

// The port count named by a file name (its second-to-last character), or 0
// with the error of the name checks.
int SnpPortCount(std::string_view fileTitle, TouchstoneError& error);

// Parses the text of a file with the given port count (1 or 2).
TouchstoneResult ParseTouchstone(std::string_view text, int numPorts);

// Name checks, then the parse: what a load does once the file has been read.
TouchstoneResult ReadTouchstone(std::string_view fileTitle, std::string_view text);

}  // namespace quobix::sparam
