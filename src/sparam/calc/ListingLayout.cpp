#include "sparam/calc/ListingLayout.h"

namespace quobix::sparam {

ListingLayout LayOutListing(const std::vector<std::string>& keys, const ListingSets& sets, int lastFreqIndex,
                            bool singleFrequency) {
    ListingLayout l;
    l.listedFrequencies = singleFrequency ? 1 : std::max(0, lastFreqIndex);
    l.rows = l.listedFrequencies + 2;
    int k = 0;
    for (int ds = 1; ds <= MaxDataSets; ++ds) {
        l.skipMark[ds] = sets[ds].selected ? k++ : 999;
        l.labels[ds] = ListingLabel(ds, sets[ds].fileName);
    }

    l.rightLine.assign(1, false);
    for (const std::string& key : keys) {
        const ListingColumn* column = FindListingColumn(key);
        if (!column) continue;
        // The line on the right edge of the column before this key's columns.
        if (column->separator) l.rightLine.back() = true;
        for (int ds = 1; ds <= MaxDataSets; ++ds) {
            if (l.skipMark[ds] == 999) continue;
            if (column->noise && !sets[ds].hasNoise) continue;
            l.values.push_back({column->id, ds});
            l.rightLine.push_back(false);
        }
    }
    l.columns = static_cast<int>(l.values.size()) + 1;
    return l;
}

ListingSets ListingSetsOf(const SparamView& view, const std::array<bool, MaxDataSets + 1>& ticked) {
    ListingSets sets;
    for (int ds = 1; ds <= MaxDataSets && ds <= view.dataSetCount(); ++ds) {
        sets[ds].selected = ticked[ds] && view.loaded(ds - 1);
        sets[ds].hasNoise = view.hasNoise(ds - 1);
        sets[ds].fileName = view.fileName(ds - 1);
    }
    return sets;
}

ListingPoint ReadListingPoint(const SparamView& view, int ds, int f) {
    ListingPoint p;
    p.numPorts = 0;
    const int set = ds - 1;
    if (set < 0 || set >= view.dataSetCount() || f < 0 || f >= view.pointCount() || !view.loaded(set)) return p;
    p.refImpedance = static_cast<float>(view.refImpedance(set));
    p.numPorts = view.ports(set);
    if (p.numPorts >= 1) p.s.s11 = view.s(set, f, 0, 0);
    if (p.numPorts >= 2) {
        p.s.s12 = view.s(set, f, 0, 1);
        p.s.s21 = view.s(set, f, 1, 0);
        p.s.s22 = view.s(set, f, 1, 1);
    }
    if (view.hasNoise(set)) {
        const NoisePoint n = view.noise(set, f);
        p.hasNoise = true;
        p.nfMinDb = static_cast<float>(n.nfMinDb);  // stored in single precision
        p.rn = static_cast<float>(n.rnNormalised);
        p.gammaOpt = n.gammaOpt;
    }
    return p;
}

ListingGridCell ListingGridCellAt(const ListingLayout& layout, const SparamView& view, int row, int column) {
    ListingGridCell cell;
    if (row < 0 || row >= layout.rows || column < 0 || column >= layout.columns) return cell;
    if (column == 0) {
        if (row == 0) {
            cell.text = "Freq";
            cell.bold = true;
        } else if (row == 1) {
            cell.text = "(MHz)";
        } else if (row - 2 < view.pointCount()) {
            cell.text = ListingFrequency(static_cast<float>(view.frequencyMHz(row - 2)));
        }
        return cell;
    }
    const ListingValueColumn& v = layout.values[static_cast<std::size_t>(column - 1)];
    const ListingColumn& kind = ListingColumnOf(v.key);
    if (row == 0) {
        cell.text = kind.caption;
    } else if (row == 1) {
        cell.text = layout.labels[v.dataSet];
        if (kind.labelColour) cell.labelSet = v.dataSet;
    } else {
        const ListingCell c = ListingCellFor(v.key, ReadListingPoint(view, v.dataSet, row - 2));
        cell.text = c.text;
        cell.shade = c.shade;
        cell.number = c.number;
        cell.pattern = c.pattern;
    }
    return cell;
}

}  // namespace quobix::sparam
