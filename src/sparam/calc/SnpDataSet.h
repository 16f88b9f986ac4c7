#pragma once
// The data of the S-parameter tool: three data sets read from Touchstone
// files, their raw numbers as read, the analysis frequency list and the data
// interpolated onto it. One SparamData lives as long as the S-parameter window;
// the window, the listing and the charts read the fields named below.
//
// Units: frequencies in MHz (double precision: steps of 1 kHz near 10 GHz in
// a file given in Hz stay distinct), reference impedance in ohms. S-parameter
// pairs are double as read, NFmin and rn single.
// Per-data-set arrays are indexed 1..MaxDataSets (index 0 exists, never used).
#include "sparam/calc/CheckedArray.h"

#include <string>

namespace quobix::sparam {

inline constexpr int MaxDataSets = 3;
// The analysis list is limited to what a 16-bit count holds.
inline constexpr int MaxAnalysisPoints = 32767;

// Noise parameters, as read (indices 0..noise lines, the last slot spare) or
// interpolated (indices 0..LastFreqIndex; GammaOpt then stays empty and the
// rectangular values live in GammaOptData).
struct SnpNoiseData {
    CheckedArray<float> NFmin;      // minimum noise figure, dB
    CheckedArray<Complex> GammaOpt; // (magnitude, angle in degrees) as read
    CheckedArray<float> Rn;         // noise resistance normalised to RefImpedance
};

// One data set's record. After a failed load it is empty: Loaded false, no
// name, no arrays.
struct SnpDataSet {
    std::string Format;          // "RI", "MA" or "DB"
    bool Loaded = false;
    bool LoadAttempted = false;  // set by every load that ended, never cleared
    int SkipMark = 0;            // the display routines' mark; not used here
    std::string FileName;        // name without folder
    std::string Directory;       // folder without trailing separator
    CheckedArray<double> SFreqs;     // network frequencies 0..LastSIndex (+1 spare)
    CheckedArray<double> NoiseFreqs; // noise frequencies 0..LastNoiseIndex (+1 spare)
    std::string FreqUnit;        // "HZ", "KHZ", "MHZ" or "GHZ"
    int LastSIndex = 0;
    int LastNoiseIndex = 0;      // -1 for a loaded file without noise data
    bool HasNoise = false;
    std::string ParamType;       // "S"
    int NumPorts = 0;            // 1 or 2
    float RefImpedance = 0.0f;   // ohms
    bool RepeatTold = false;     // the note on a repeated frequency was shown since the load
};

struct SparamData {
    SparamData();

    CheckedArray<SnpDataSet> DataSets;     // 0..MaxDataSets
    CheckedArray<PortArray> RawSData;      // (point, row, column) pairs as read
    CheckedArray<SnpNoiseData> RawNoiseData;
    bool DataChanged = true;               // data or frequency entries changed
    std::string LastDirectory;             // where the file chooser opens
    int DataSetIndex = 0;                  // loop variable shared with the displays

    CheckedArray<double> AnalysisFreqs;    // MHz, 0..LastFreqIndex, the last slot spare
    int LastFreqIndex = 0;                 // number of analysis points (2 for one frequency)
    bool SingleFrequency = false;
    CheckedArray<PortArray> SData;         // (f, row, column), real and imaginary part
    CheckedArray<SnpNoiseData> NoiseData;  // NFmin and Rn per analysis frequency
    CheckedArray<CheckedArray<Complex>> GammaOptData;  // Gamma-opt, rectangular
};

// Empties data set k after a failed load: its record, raw arrays and
// interpolated arrays, so nothing stale of it can be selected or shown.
// LoadAttempted becomes true.
void ClearDataSet(SparamData& data, int k);

// The interpolated data as they stand, for a display that goes on showing
// them while a run for another display rebuilds data's: the analysis list and
// the data-set records (without the files' frequency lists) are copied, the
// interpolated arrays moved out, and data is left with empty ones for the run
// to fill.
SparamData TakeInterpolatedData(SparamData& data);

}  // namespace quobix::sparam
