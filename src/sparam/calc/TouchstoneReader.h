#pragma once
// The Touchstone reader as a pure parser: a file's name and text in, the data
// set's content or the exact message text out. No file access, no boxes: the
// file side (ReadSnpFile, SnpFile.h) does those.
//
// Accepted: one- and two-port S-parameter files (".s1p", ".s2p") in RI, MA or
// DB format, a two-port file with an optional noise block after the network
// data. The option
// line "# <unit> <parameter> <format> R <ohms>" is read by field position;
// trailing fields left out take the defaults of the Touchstone format (GHZ, S,
// MA, R 50), so "#" alone is "# GHZ S MA R 50". The last option line read wins.
//
// Frequencies are compared as they are stored: in MHz, the number on the line
// times the factor of the option line in force for that line (0 before any),
// so that a file joined from exports in different units reads as one sweep.
// The product is rounded once, so one frequency written in two units (2.007
// GHz, 2007 MHz) may be a unit in the last place apart: under different
// units, two neighbouring lines' products within 2^-50 of each other are one
// frequency, a repeat, and the later line is stored with the earlier one's.
//
// Blocks: the first data line is network data. In a two-port file a later
// line is network data while its frequency rises, and also when it repeats
// the frequency but does not hold exactly five values (a sweep joined from
// two bands). The noise block starts at the first line whose frequency does
// not rise and that holds five values (frequency, NFmin, |Gamma-opt|, angle,
// rn); every later data line must hold exactly five values. A one-port file
// has no noise block: all its data lines are network data. Within each block
// the frequencies must not fall: a repeated frequency is kept (the later
// point is the value there), and a line whose frequency is below that of the
// data line before it ends the load with its line number, once its own values
// have passed their checks.
//
// Numbers are stored as the file gives them: pairs unconverted (double),
// frequencies turned into MHz (double), NFmin and rn single. A noise line's
// Gamma-opt angle is raised by 360 when negative in MA and DB files.
// Refused with the line's number: a number beyond double precision, or a dB
// magnitude whose linear value is (Overflow, 6), and a field that names a
// value that is no number or an infinity, "nan" or "inf" (Type mismatch, 13).
// A block of more than one point is interpolated in single precision, so in
// such a block a value beyond single precision is refused as well (Overflow,
// 6): an S-parameter value (a dB magnitude as turned linear, an angle as it
// stands) or |Gamma-opt|. A block of one point keeps what it holds.
//
// Refused with texts of their own: UTF-16 text (either byte-order mark),
// lines that start with a Touchstone 2.0 keyword ("[Version]", ...), and a
// frequency that falls within its block (above); a line starting with any
// other "[" is a field that is not a number.
//
// The parse: a scan of the text checks every line (option lines, value counts,
// frequencies) and counts the points of each block without storing anything;
// only a file whose lines all hold the right number of values gets its
// arrays, sized once, and a second pass reads every number into them,
// comparing each frequency with the one before it in its block. Memory
// is thus bounded by the text plus the stored data. Large texts are cut at line
// boundaries into chunks that both passes work on in parallel; the result is
// the same to the bit as that of one thread, and a failure names the first
// faulty line whatever the chunking.
#include "core/platform/MessageBox.h"
#include "sparam/calc/CheckedArray.h"
#include "sparam/calc/SnpDataSet.h"

#include <cstddef>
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
    CheckedArray<double> SFreqs;     // MHz, 0..LastSIndex, one spare slot
    CheckedArray<double> NoiseFreqs; // MHz, 0..LastNoiseIndex, one spare slot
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

// How a parse shares its work among threads.
struct ParseOptions {
    int Threads = 0;                          // 0: the machine's hardware threads
    std::size_t ParallelAbove = 4u << 20;     // texts up to this size use one thread
    std::size_t MinChunkBytes = 256u << 10;   // no chunk smaller than this
    int ChunksPerThread = 8;                  // small chunks even out threads that run slower
};

// Parses the text of a file with the given port count (1 or 2).
TouchstoneResult ParseTouchstone(std::string_view text, int numPorts, const ParseOptions& options = {});

// Name checks, then the parse: what a load does once the file has been read.
TouchstoneResult ReadTouchstone(std::string_view fileTitle, std::string_view text);

}  // namespace quobix::sparam
