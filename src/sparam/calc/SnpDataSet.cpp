#include "sparam/calc/SnpDataSet.h"

#include <utility>

namespace quobix::sparam {

SparamData::SparamData()
    : DataSets(MaxDataSets),
      RawSData(MaxDataSets),
      RawNoiseData(MaxDataSets),
      SData(MaxDataSets),
      NoiseData(MaxDataSets),
      GammaOptData(MaxDataSets) {}

void ClearDataSet(SparamData& data, int k) {
    SnpDataSet& r = data.DataSets(k);
    r = SnpDataSet{};
    r.LoadAttempted = true;
    data.RawSData(k).Clear();
    data.RawNoiseData(k) = SnpNoiseData{};
    data.SData(k).Clear();
    data.NoiseData(k) = SnpNoiseData{};
    data.GammaOptData(k).Clear();
}

SparamData TakeInterpolatedData(SparamData& data) {
    SparamData taken;
    for (int k = 1; k <= MaxDataSets; ++k) {
        SnpDataSet& r = data.DataSets(k);
        // The files' frequency lists stay where they are read from.
        CheckedArray<double> sFreqs = std::move(r.SFreqs), noiseFreqs = std::move(r.NoiseFreqs);
        taken.DataSets(k) = r;
        r.SFreqs = std::move(sFreqs);
        r.NoiseFreqs = std::move(noiseFreqs);
    }
    taken.DataChanged = false;
    taken.AnalysisFreqs = data.AnalysisFreqs;
    taken.LastFreqIndex = data.LastFreqIndex;
    taken.SingleFrequency = data.SingleFrequency;
    std::swap(taken.SData, data.SData);
    std::swap(taken.NoiseData, data.NoiseData);
    std::swap(taken.GammaOptData, data.GammaOptData);
    return taken;
}

}  // namespace quobix::sparam
