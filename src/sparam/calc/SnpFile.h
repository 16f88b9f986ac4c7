#pragma once
// Loading a Touchstone file into one of the three data sets: the request for
// the file chooser (SnpFileChoice), the chosen file (ReadChosenSnpFile) and
// the file side of the reader (ReadSnpFile). A failure comes
// back with its box, which the caller (the S-parameter window) shows before it
// updates its own controls from the returned outcome:
//
//   Loaded    - DataSets(k) holds the file (Loaded, FileName, NumPorts, ...),
//               DataChanged is set, LastDirectory is the file's folder. The
//               window shows the name beside the data set's box, enables and
//               ticks the box, and renames and shows the data-file nodes of
//               its Text tree.
//   Failed    - one box tells the user why; the data set is empty
//               (Loaded false, no name, no arrays). The window unticks and
//               disables the data set's box and hides its Text-tree node;
//               every display that showed the set empties, and so does the
//               lamp that spoke of it.
//   Cancelled - the user cancelled the chooser; nothing changed.
#include "core/platform/MessageBox.h"
#include "core/platform/Services.h"
#include "sparam/calc/SnpDataSet.h"
#include "sparam/calc/TouchstoneReader.h"

#include <optional>
#include <string>

namespace quobix::sparam {

enum class SnpLoadOutcome { Loaded, Failed, Cancelled };

struct SnpLoadResult {
    SnpLoadOutcome outcome = SnpLoadOutcome::Cancelled;
    std::optional<platform::MessageRequest> box;  // why a load failed
};

// What the window's file chooser asks: "Open S1P or S2P files", starting in
// LastDirectory.
platform::FileChoiceRequest SnpFileChoice(const SparamData& data);

// Reads the file the user chose for data set k (1..MaxDataSets): always the
// full path chosen, never a same-named file elsewhere. No choice (cancelled,
// or an empty path) changes nothing.
SnpLoadResult ReadChosenSnpFile(SparamData& data, int DataSet, const std::optional<std::string>& path);

// Reads the file at FilePath (the full path the user chose; FileTitle is its
// name without folder) into data set k.
SnpLoadResult ReadSnpFile(SparamData& data, const std::string& FileTitle, int DataSet, const std::string& FilePath);

// Stores a parsed file in data set k as a successful load does: the record,
// its raw arrays, DataChanged and LastDirectory.
void StoreDataSet(SparamData& data, int k, TouchstoneData&& parsed, const std::string& fileTitle,
                  const std::string& directory);

}  // namespace quobix::sparam
