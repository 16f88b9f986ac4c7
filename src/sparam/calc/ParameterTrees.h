#pragma once
// The six parameter trees of the S-parameter window as data: every node with
// its caption, its key and the key of its parent, in the order the nodes are
// added (which is also the order Calculate collects ticked keys in). Captions
// use a tab between a quantity and its unit, "µ" (U+00B5) and "°" (U+00B0).
#include "sparam/calc/ParameterKeyNames.h"

#include <string>
#include <vector>

namespace quobix::sparam {

// Tree indices, one per display type.
enum TreeIndex { TreeTabular = 0, TreeRectangular = 1, TreeSmith = 2, TreePolar = 3, TreeSmithCircles = 4, TreeText = 5 };
inline constexpr int TreeCount = 6;

struct TreeNode {
    std::string caption;  // UTF-8
    std::string key;
    std::string parent;   // empty for the root
};

inline constexpr const char* RootKey = "key Dummy Node";

// The nodes of tree `index` (0..5), root first.
const std::vector<TreeNode>& TreeNodes(int index);

// The display type name of a tree ("Tabular", ..., "Text") and back (-1 for
// an unknown name).
const char* DisplayTypeName(int index);
int TreeIndexOf(const std::string& displayType);

// Category nodes expanded again each time a display type is shown, in order.
const std::vector<std::string>& CategoriesExpandedOnShow(int index);

// Level of a node: 1 root, 2 category, 3 leaf.
int NodeLevel(const TreeNode& node);

// Enabled flag of a leaf of trees 0..4 after the data-set selection changed:
// a key needing two ports is disabled while a one-port set is ticked, a key
// needing noise data while a ticked set has none; other keys keep `current`.
bool LeafEnabled(const std::string& key, bool onePortSelected, bool noiseDataAvailable, bool current);

}  // namespace quobix::sparam
