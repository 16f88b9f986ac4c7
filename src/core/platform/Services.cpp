#include "core/platform/Services.h"

#include <random>

namespace quobix::platform {
namespace {
struct NoSound final : SoundService {
    void play(const std::string&) override {}
};
struct NoOpener final : DocumentOpener {
    int open(const std::string&) override { return 31; }
};
struct NoHelp final : HelpService {
    void openTopic(int) override {}
};
struct NoFiles final : FileChooser {
    std::optional<std::string> chooseOpenFile(const FileChoiceRequest&) override { return std::nullopt; }
};
struct ClockRandom final : RandomSource {
    int randomInt(int lo, int hi) override {
        static std::mt19937 gen{std::random_device{}()};
        return std::uniform_int_distribution<int>(lo, hi)(gen);
    }
};
struct DesignedTimers final : TimerPolicy {
    int interval(int designedMs) override { return designedMs; }
};

NoSound noSound;
NoOpener noOpener;
NoHelp noHelp;
NoFiles noFiles;
ClockRandom clockRandom;
DesignedTimers designedTimers;

SoundService* sound = &noSound;
DocumentOpener* opener = &noOpener;
HelpService* help = &noHelp;
FileChooser* files = &noFiles;
RandomSource* rnd = &clockRandom;
TimerPolicy* timers = &designedTimers;
}  // namespace

void setSoundService(SoundService* s) { sound = s ? s : &noSound; }
void setDocumentOpener(DocumentOpener* s) { opener = s ? s : &noOpener; }
void setHelpService(HelpService* s) { help = s ? s : &noHelp; }
void setFileChooser(FileChooser* s) { files = s ? s : &noFiles; }
void setRandomSource(RandomSource* s) { rnd = s ? s : &clockRandom; }
void setTimerPolicy(TimerPolicy* s) { timers = s ? s : &designedTimers; }

SoundService& soundService() { return *sound; }
DocumentOpener& documentOpener() { return *opener; }
HelpService& helpService() { return *help; }
FileChooser& fileChooser() { return *files; }
RandomSource& randomSource() { return *rnd; }
TimerPolicy& timerPolicy() { return *timers; }

}  // namespace quobix::platform
