#pragma once
// Noise-figure, gain and intercept-point cascade of a chain of stages.
//
// The grids hold logarithmic quantities (dB, dBm, dB/°C, °C, K, MHz); the
// cascade works on noise factors, gain ratios and milliwatts:
//   - noise: Friis from the output end, T_j = (T_(j+1) - 1) / g_j + F_j,
//     carried as the excess T_j - 1 so that no stage's noise is lost beside 1
//     (H. T. Friis, "Noise figures of radio receivers", Proc. IRE 32 (1944)
//     419-422, the noise figure of networks in cascade; also Pozar, Microwave
//     Engineering, 4th ed., Wiley 2012, sec. 10.2);
//   - intercept: output IP3 of stages 1..j, 1/C_j = 1/(g_j C_(j-1)) + 1/p_j,
//     the usual cascade of third-order intercepts, which takes the products
//     of the stages to add in phase (in voltage), the worst case; products
//     of unrelated phase add in power and give a higher intercept (Pozar,
//     sec. 10.3, intercept point of cascaded components);
//   - MDS = kT + 10 log B + NF, SFDR = 2/3 (IIP3 - MDS) (Pozar, sec. 10.3,
//     dynamic range), kT the thermal noise of a matched source in 1 Hz.
// Valid for stages that are linear at the levels given (each well below its
// compression), matched to one another (available gains multiply) and for
// noise measured at the source temperature.
//
// Failure model. Every assignment runs as its own checked step: a step that
// fails at run time stores nothing, records "Error NC1/0-<n>  <description>"
// and the calculation goes on with the next step, so all results are written
// and the window shows the red lamp. No infinity or NaN is ever stored.
// RunCascade (CascadeRun.h) adds the sensitivity analysis and the verdicts.
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quobix::system {

struct SystemInputs {
    double inputPower = 0;    // dBm
    double analysisTemp = 0;  // °C
    double noiseBW = 0;       // MHz
    double refTemp = 0;       // °C
    double snrRequired = 0;   // dB
    double sourceTemp = 0;    // K
};

struct StageInputs {
    double nf = 0;          // dB
    double gain = 0;        // dB
    double ip3 = 0;         // dBm, output or input intercept by the option
    double nfTempco = 0;    // dB/°C
    double gainTempco = 0;  // dB/°C
};

struct CascadeInputs {
    SystemInputs system;
    std::vector<StageInputs> stages;  // stage 1 first
};

// The cell texts as typed: system values of rows 0..5, and per stage rows 3..7.
struct CascadeCellTexts {
    std::array<std::string, 6> system;
    std::vector<std::array<std::string, 5>> stages;
};

enum class CascadeGrid { Input, Stages };

// The five inputs of a stage, in the order they are checked.
enum class StageField { NoiseFigure, Gain, IP3, NFTempco, GainTempco };

// The first invalid input: a system input (its index 0..5 in CascadeCellTexts)
// or a stage input (stage 1..N and its field).
struct InputFailure {
    CascadeGrid grid = CascadeGrid::Input;
    int systemInput = 0;  // Input grid
    int stage = 0;        // Stages grid
    StageField field = StageField::NoiseFigure;
    std::string message;
    bool playSound = true;
};

// Checks the system inputs, then stage 1 rows 3..7, stage 2, ...: the first
// failure wins. Conversion uses the program's one number grammar.
std::variant<CascadeInputs, InputFailure> CheckCascadeInputs(const CascadeCellTexts& cells);

// The system results of one calculation. A result whose step failed is empty:
// the window then keeps what it showed before.
struct SystemResults {
    std::optional<double> gain, noiseFigure, noiseTemp, snr, mds, sensitivity, noiseFloor;
    std::optional<double> inputIP3, outputIP3, inputIM, inputIMdBc, outputIM, outputIMdBc, sfdr;
};

struct Rgb {
    int r = 255, g = 255, b = 255;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The system figures of a chain. A step that fails keeps the value the
// previous calculation left (0 at the first), and later steps compute with it.
struct SystemFigures {
    double sysOIP3 = 0, sysIIP3 = 0, sysOutIM = 0, sysMDS = 0, sysNoiseTemp = 0;
    double sysSFDR = 0, sysSNR = 0, sumNFTempco = 0, sumGainTempco = 0;
};

// Everything the chain gives. Per-stage arrays are indexed 0..N with the
// stages at 1..N, all 0 where a step failed.
struct CascadeState : SystemFigures {
    std::vector<double> stageNF, stageGain, stageOIP3, stageNFTempco, stageGainTempco;
    std::vector<double> stageNFCorr, stageGainCorr, stageNFactor, stageGainRatio;
    std::vector<double> cumOIP3mW, cumOIP3, tailNFactor, tailNF, tailGain;
    std::vector<double> stagePin, stagePout, tailOIP3mW, cumNFTempco, cumGainTempco;
    std::vector<double> sensNFvsNF, sensNFvsGain, sensIP3vsIP3;
    std::vector<double> stageOIP3mW;  // each stage's own output IP3, mW
    // The noise chain as it is carried, F - 1 and T - 1 beside stageNFactor
    // and tailNFactor: -1 (a factor of 0) where a step failed.
    std::vector<double> stageNoiseExcess, tailNoiseExcess;

    SystemInputs system;
    // Every step of the noise chain (noise factors, gain ratios, Friis tails)
    // and of the intercept chain (gain ratios, intercepts) succeeded: their
    // arrays hold the chains as entered.
    bool noiseChainWhole = false;
    bool interceptChainWhole = false;

    SystemResults results;
    // Tint of the analysis-temperature cell; empty when its step failed.
    std::optional<Rgb> temperatureTint;

    bool errorFlag = false;
    std::string errorText;

    int stageCount() const { return stageNF.empty() ? 0 : static_cast<int>(stageNF.size()) - 1; }
};

// How a calculation reads its inputs. ip3AtOutput false: the IP3 inputs are
// input intercepts and the entered gain is added. colourLevel is the strength
// of the tints (0..1).
struct CascadeOptions {
    bool ip3AtOutput = true;
    float colourLevel = 0.4f;
};

// The chain on checked inputs: stage arrays, system figures and results, the
// temperature tint and the last run-time failure.
CascadeState CalcChain(const CascadeInputs& inputs, const CascadeOptions& options, const SystemFigures& previous = {});

}  // namespace quobix::system
