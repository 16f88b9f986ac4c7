#include "sparam/calc/SnpFile.h"

#include "core/RuntimeError.h"
#include "sparam/calc/FileText.h"
#include "sparam/calc/TouchstoneReader.h"

#include <filesystem>
#include <system_error>

namespace quobix::sparam {

namespace {

namespace fs = std::filesystem;

TouchstoneError unexpected(int number, std::string description) {
    return TouchstoneError{true, number, std::move(description)};
}

// Reads the whole file; false with the error when that is impossible or the
// file is too large to load.
bool readWholeFile(const std::string& path, FileText& text, TouchstoneError& error) {
    std::error_code ec;
    const fs::path p(path);
    if (!fs::exists(p, ec)) {
        error = unexpected(53, "File not found");
        return false;
    }
    if (!fs::is_regular_file(p, ec)) {
        error = unexpected(75, "Path/File access error");
        return false;
    }
    const auto size = fs::file_size(p, ec);
    if (ec) {
        error = unexpected(75, "Path/File access error");
        return false;
    }
    if (size > static_cast<std::uintmax_t>(MaxSnpFileBytes)) {
        error = TouchstoneError{false, 0, ": the file is larger than 200 MB and cannot be loaded."};
        return false;
    }
    switch (text.load(path, size)) {
    case FileText::Failure::None: return true;
    case FileText::Failure::Open: error = unexpected(75, "Path/File access error"); break;
    case FileText::Failure::Memory: error = unexpected(7, "Out of memory"); break;
    case FileText::Failure::Read: error = unexpected(57, "Device I/O error"); break;
    }
    return false;
}

platform::MessageRequest boxOf(const TouchstoneError& error) {
    return {error.BoxText(), platform::MsgButtons::OK, error.BoxIcon(), error.BoxTitle(), std::nullopt};
}

SnpLoadResult fail(SparamData& data, int k, const TouchstoneError& error) {
    ClearDataSet(data, k);
    return {SnpLoadOutcome::Failed, boxOf(error)};
}

}  // namespace

SnpLoadResult ReadSnpFile(SparamData& data, const std::string& FileTitle, int DataSet, const std::string& FilePath) {
    const int k = DataSet;
    if (k < 1 || k > MaxDataSets) {
        const TouchstoneError range = unexpected(rterr::SubscriptRange, rterr::describe(rterr::SubscriptRange));
        return {SnpLoadOutcome::Failed, boxOf(range)};
    }

    TouchstoneError error;
    const int ports = SnpPortCount(FileTitle, error);
    if (ports == 0) return fail(data, k, error);

    TouchstoneResult result;
    {
        FileText text;
        if (!readWholeFile(FilePath, text, error)) return fail(data, k, error);
        result = ParseTouchstone(text.view(), ports);
    }  // the text is released before the data are stored
    if (!result.Ok()) return fail(data, k, result.Error);

    StoreDataSet(data, k, std::move(*result.Data), FileTitle, fs::path(FilePath).parent_path().string());
    return {SnpLoadOutcome::Loaded, std::nullopt};
}

void StoreDataSet(SparamData& data, int k, TouchstoneData&& t, const std::string& fileTitle,
                  const std::string& directory) {
    SnpDataSet& r = data.DataSets(k);
    r.Format = std::move(t.Format);
    r.Loaded = true;
    r.LoadAttempted = true;
    r.FileName = fileTitle;
    r.Directory = directory;
    r.SFreqs = std::move(t.SFreqs);
    r.NoiseFreqs = std::move(t.NoiseFreqs);
    r.FreqUnit = std::move(t.FreqUnit);
    r.LastSIndex = t.LastSIndex;
    r.LastNoiseIndex = t.LastNoiseIndex;
    r.HasNoise = t.HasNoise;
    r.ParamType = std::move(t.ParamType);
    r.NumPorts = t.NumPorts;
    r.RefImpedance = t.RefImpedance;
    r.RepeatTold = false;
    data.RawSData(k) = std::move(t.RawS);
    data.RawNoiseData(k) = std::move(t.RawNoise);
    data.DataChanged = true;
    data.LastDirectory = r.Directory;
}

platform::FileChoiceRequest SnpFileChoice(const SparamData& data) {
    return {"Open S1P or S2P files", "S-Parameter Files (*.s1p *.s2p)", data.LastDirectory};
}

SnpLoadResult ReadChosenSnpFile(SparamData& data, int DataSet, const std::optional<std::string>& path) {
    if (!path || path->empty()) return {SnpLoadOutcome::Cancelled, std::nullopt};
    return ReadSnpFile(data, fs::path(*path).filename().string(), DataSet, *path);
}

}  // namespace quobix::sparam
