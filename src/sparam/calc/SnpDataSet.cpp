#include "sparam/calc/SnpDataSet.h"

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

}  // namespace quobix::sparam
