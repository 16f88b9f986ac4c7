/*
 * Restores the shared settings and math-error state, and plays wave files through the platform's
 * sound service.
 */
#include "core/Globals.h"

#include "core/platform/Services.h"

namespace quobix {

void ResetProgramState(const std::string& decimalSeparator) {
    MathErrorFlag = false;
    SuppressMathErrors = false;
    ErrorDetail.clear();
    ToleranceOption = 5;
    ShowStandardValues = true;
    SoundOn = true;
    IntelligentFormat = true;
    SigFigs = 3;
    BypassCapRatio = 200;
    TjMaxTrip = 150.0;
    DecimalSeparator = decimalSeparator;
    RandomizeWebLink = false;
}

void PlaySoundFile(const std::string& fileName, bool& force) {
    if (force || SoundOn) {
        try {
            platform::soundService().play(fileName);
        } catch (...) {
            // A sound that cannot play stays silent.
        }
    }
    // Cleared whether or not the sound played, so force covers one call only.
    force = false;
}

void PlaySoundFile(const std::string& fileName) {
    bool force = false;
    PlaySoundFile(fileName, force);
}

}  // namespace quobix
