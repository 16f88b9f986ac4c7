#include "system/calc/CascadeExamples.h"

namespace quobix::system {
namespace {

const std::vector<ExampleStage> kHandsetStages = {
    {"bpf", "FBAR Duplexer", 3.8, -3.8, 100, 0, 0},
    {"brisko", "Tolvane Brisko", 0.9, 13.8, 14.5, 0, 0},
    {"bpf", "Image Filter", 3.5, -3.5, 100, 0, 0},
    {"lumeth", "Tolvane Lumeth", 1.7, 14.1, 9.8, 0, 0},
    {"mixer", "Tolvane Sorbel", 9, 13, 20, 0, 0},
    {"bpf", "IF Filter", 3.1, -3.1, 100, 0, 0},
    {"vintrel", "Tolvane Vintrel", 6, 52, 12, 0, 0},
};
constexpr std::array<double, 6> kHandsetSystem = {-50, 25, 1, 25, 10, 290};

const CascadeExample kStartup = {
    "VizezOzuz   Example: 1.9 GHz CDMA Handset Receiver", kHandsetStages, kHandsetSystem, 3, false};

const CascadeExample kExample1 = {
    "VizezOzuz   Example:  10-Stage Dual Conversion Receiver Analysis at 85° C",
    {
        {"loss", "Input Loss", 0.6, -0.6, 100, 0, 0},
        {"bpf", "RF Filter", 0.4, -0.4, 100, 0, 0},
        {"amp", "LNA Stage 1", 1.4, 11, 7, 0.008, -0.012},
        {"amp", "LNA Stage 2", 1.9, 19, -6, 0.013, -0.005},
        {"mixer", "1st Mixer", 8.5, 9, 100, 0.006, -0.011},
        {"bpf", "1st IF Filter", 0.5, -0.5, 14.4, 0, 0},
        {"amp", "1st IF Amplifier", 4.4, 17.8, -3, 0.01, -0.018},
        {"mixer", "2nd Mixer", 17, 8.5, 15, 0.009, -0.005},
        {"bpf", "2nd IF Filter", 0.8, -0.8, 100, 0, 0},
        {"generic", "2nd IF Amp", 6, 18, 26, 0.023, -0.023},
    },
    {-60, 85, 1.5, 25, 5.92, 290},
    2,
    true};

const CascadeExample kExample2 = {
    "VizezOzuz   Example:  12.2 to 12.7 GHz LNA for Digital Satellite System",
    {
        {"quennel", "Tolvane Quennel", 1.25, 9.5, 15, 0.01, -0.02},
        {"quennel", "Tolvane Dravik", 1.4, 10, 15, 0.01, -0.02},
        {"mixer", "Active Mixer Dravik", 5.9, 2.8, 2, 0, 0},
        {"eskarn", "Tolvane Eskarn", 5, 21.5, 15.3, 0.003, 0.014},
    },
    {-60, 25, 1, 25, 10, 290},
    2,
    true};

const CascadeExample kExample3 = {
    "VizezOzuz   Example:  1.9 GHz CDMA Handset Receiver", kHandsetStages, kHandsetSystem, 2, true};

}  // namespace

const CascadeExample& Example(ExampleId id) {
    switch (id) {
    case ExampleId::Example1: return kExample1;
    case ExampleId::Example2: return kExample2;
    case ExampleId::Example3: return kExample3;
    case ExampleId::Startup: break;
    }
    return kStartup;
}

}  // namespace quobix::system
