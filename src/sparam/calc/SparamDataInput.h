#pragma once
// S-parameter data input: what the S-parameter window calls. The window owns
// one SparamData for its lifetime and passes its controls' values in; nothing
// here touches a widget.
//
// Window load:
//   SparamData data;                     // three empty data sets, DataChanged set
//   data.LastDirectory = programFolder + "/library";
//
// "Open Data File #k" (k = 1..3):
//   path := the file chooser's answer to SnpFileChoice(data);
//   const SnpLoadResult r = ReadChosenSnpFile(data, k, path);
//   if (r.box) show it (why the load failed);
//   switch (r.outcome) {
//   case SnpLoadOutcome::Loaded:    // label k := DataSets(k).FileName; box k enabled and ticked;
//                                   // frame caption; Text-tree nodes of loaded sets renamed
//                                   // "File #i:  <name>", unticked, shown; viewer emptied
//   case SnpLoadOutcome::Failed:    // box k unticked and disabled, its Text-tree node hidden
//   case SnpLoadOutcome::Cancelled: // nothing
//   }
//
// A worked example loading a library file by its bare name, as typed into the
// chooser (found only while LastDirectory is still the library folder):
//   ReadSnpFile(data, name, k, data.LastDirectory + "/" + name);
//   then the same box and control updates as for a chosen file.
//
// A frequency box edited or the frequency mode changed:  data.DataChanged = true;
//
// Calculate, after the window's own checks of the boxes:
//   const FrequencyBoxes boxes{mode, circlesDisplayChosen, txtStart, txtStop, txtStep};
//   if (data.DataChanged || boxes differ from those of the last completed run) {
//       const InterpolationOutcome r = InterpolateDataSets(data, boxes);
//       if (r.box) show it;          // "Error SP08 - ...", "Undeterminate error in S data", or
//                                    // a point failure "Error:  SP10 ..."/"Error SP09 - ..."
//       if (!r.completed) stop;      // DataChanged stays set for the next Calculate
//   }
//
// Listing and charts read, for data sets k with Loaded (and ticked):
//   data.AnalysisFreqs(f), f = 0..LastFreqIndex - 1 (LastFreqIndex is a spare
//   slot; with SingleFrequency, LastFreqIndex is 2 and points 0 and 1 both
//   hold that one frequency);
//   data.SData(k)(f, i, j): S_ij as Complex{Re, Im}, i, j = 1..NumPorts;
//   with DataSets(k).HasNoise: data.NoiseData(k).NFmin(f) (dB),
//   data.NoiseData(k).Rn(f) (normalised to RefImpedance), data.GammaOptData(k)(f);
//   DataSets(k).NumPorts, HasNoise, RefImpedance, FileName, Directory.
//   The raw-file viewer opens DataSets(k).Directory + "/" + FileName.
// Every container is bounds-checked: a wrong index raises RuntimeError 9.
#include "sparam/calc/AnalysisFrequencies.h"
#include "sparam/calc/Interpolation.h"
#include "sparam/calc/SnpDataSet.h"
#include "sparam/calc/SnpFile.h"
