#pragma once
// Program-wide state shared by every window: the settings the preferences
// dialog edits, the math-error state the math procedures report into, and the
// web-link banner state. Nothing here is saved; ResetProgramState() gives every
// variable its start-up value in the order the main window's load step uses.
// The program writes MathErrorFlag, ErrorDetail and RandomizeWebLink but reads
// none of them: they are kept so that the shared state stays whole, and only
// tests read them.
#include <string>

namespace quobix {

// Settings.
inline int ToleranceOption = 5;          // 0 = 0.1 %, else 1, 5, 10 or 20 (percent)
inline bool ShowStandardValues = true;
inline int BypassCapRatio = 200;         // Z0 : Xc, one of 50, 200, 1000, 5000
inline bool SoundOn = true;
// IntelligentFormat and SigFigs are edited in the preferences dialog and kept
// for the run, but no formatting code reads them: every result keeps its own
// pattern. They stay so the dialog works as designed.
inline bool IntelligentFormat = true;
inline int SigFigs = 3;
inline double TjMaxTrip = 150.0;         // degrees C
inline std::string DecimalSeparator = ".";

// Math-error state. Every report of the math procedures (core/MathError.h)
// sets MathErrorFlag and writes its text to ErrorDetail; start-up clears both,
// and the detector windows clear the flag as they load and as a plot closes.
// They are the record of the last report, which tests read to see that a
// procedure reported; the program reads neither (a calculation takes its
// reports through MathErrorWatch, and the report's box is given its text).
inline bool MathErrorFlag = false;
inline std::string ErrorDetail;
// Read by the math procedures: set, they play their sound but show no box.
inline bool SuppressMathErrors = false;

// Web-link banner state (filled by InitWebLink, core/Links.h).
// The switch that would have a calculator window pick a fresh banner as it
// loads. It is cleared at start; nothing sets it and nothing reads it: the
// banner InitWebLink chooses at start holds for the whole run.
inline bool RandomizeWebLink = false;
inline std::string WebLinkCaption;
inline float WebLinkForeColor = 0.0f;    // colour number red + 256 green + 65536 blue
inline float WebLinkBackColor = 16777215.0f;
inline float WebTimerInterval = 1000.0f;
inline std::string WebAddress;
inline int WebLinkResult = 0;
inline int ShellResult = 0;              // raw result of the last OpenDocument

// Sets the settings and the math-error state to their start-up values and
// clears RandomizeWebLink. The decimal separator is the caller's (the
// locale's); the rest of the banner state is left to InitWebLink.
void ResetProgramState(const std::string& decimalSeparator);

// Plays a wave file ("ding.wav") through the sound seam when SoundOn (or force)
// is set; force is cleared afterwards. Never fails.
void PlaySoundFile(const std::string& fileName, bool& force);
void PlaySoundFile(const std::string& fileName);  // force = false

}  // namespace quobix
