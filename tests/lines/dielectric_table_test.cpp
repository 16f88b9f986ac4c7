#include "lines/calc/PlanarDielectricTable.h"

#include <gtest/gtest.h>

namespace quobix::lines {
namespace {

TEST(PlanarDielectricTable, HasCustomRowThen132Materials) {
    const auto table = PlanarDielectricTable();
    ASSERT_EQ(table.size(), 133u);
    EXPECT_EQ(table[0].Name, "-> Enter custom Er value   ");
    const auto rows = DielectricListRows(table, true, ".");
    ASSERT_EQ(rows.size(), 133u);
    EXPECT_EQ(rows[0], "-> Enter custom Er value   ");  // name alone: empty Er and supplier
}

TEST(PlanarDielectricTable, RowsAsTheDropDownShowsThem) {
    const auto table = PlanarDielectricTable();
    const auto rows = DielectricListRows(table, true, ".");
    struct Case { int row; const char* text; };
    const Case cases[] = {
        {1, "25N   \u00AE\t3.25\t Arlon "},
        {4, "Air   \t1.001\t "},
        {8, "AR 1000  \u00AE\t10\t Arlon "},
        {14, "Barium Titanate (BaTiO3)   \t600\t "},
        {33, "Epsilam 10  \u2122      \t10.2\t Arlon "},
        {37, "FR-4  \t4.6\t "},
        {40, "Free Space  \t1\t "},
        {41, "Fused Silica (quartz)   \t3.82\t "},
        {87, "Plexiglas?  \u2122      \t3.45\t "},
        {94, "Quartz (fused silica)   \t3.82\t "},
        {95, "Quartz (fused silica)   \t3.78\t "},
        {106, "RT/duroid   \u00AE   5880  \t2.2\t Rogers   "},
        {114, "Styrofoam   \t1.03\t "},
        {129, "Water, distilled  \t76.7\t Rogers   "},
        {132, "XXXPC \t4.1\t "},
    };
    for (const auto& c : cases) EXPECT_EQ(rows[c.row], c.text) << "row " << c.row;
    // Identical pairs stay two rows.
    EXPECT_EQ(rows[76], rows[77]);
    EXPECT_EQ(rows[78], rows[79]);
}

TEST(PlanarDielectricTable, ErIsSinglePrecisionWrittenShortest) {
    struct Case { float er; const char* sep; const char* text; };
    const Case cases[] = {
        {3.25f, ".", "3.25"}, {3.25f, ",", "3,25"}, {600.0f, ".", "600"}, {10.0f, ".", "10"},
        {76.7f, ".", "76.7"}, {1.001f, ".", "1.001"}, {2.33f, ".", "2.33"}, {1.0f, ".", "1"},
        {0.1f, ".", "0.1"}, {1234567.0f, ".", "1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErText(c.er, c.sep), c.text) << c.er;
}

TEST(PlanarDielectricTable, TwoColumnRowsLeaveOutTheSupplier) {
    const std::vector<DielectricEntry> general = {{kCustomErName, 0.0f, ""}, {"Air  ", 1.0006f, ""}};
    const auto rows = DielectricListRows(general, false, ",");
    EXPECT_EQ(rows[1], "Air  \t1,0006");
}

}  // namespace
}  // namespace quobix::lines
