// Loading files into data sets: the chooser, the boxes, the record after a
// success and after a failure.
#include "TestPlatform.h"
#include "sparam/calc/FileText.h"
#include "sparam/calc/LargeBlocks.h"
#include "sparam/calc/SnpFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace quobix;
using namespace quobix::sparam;
namespace fs = std::filesystem;

namespace {

class SnpFileTest : public ::testing::Test {
protected:
    SnpFileTest() {
        dir_ = fs::temp_directory_path() / ("quobix_snp_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    ~SnpFileTest() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    // Shows a returned box through the seam, as the window does, and gives
    // the outcome.
    SnpLoadOutcome shown(const SnpLoadResult& r) {
        if (r.box) platform::MsgBox(r.box->text, r.box->buttons, r.box->icon, r.box->title);
        return r.outcome;
    }

    fs::path dir_;
    test::TestPlatform platform_;
    SparamData data_;
};

const char* const Amp = "# GHZ S MA R 50\n1 0.5 -30 4 150 0.05 60 0.4 -40\n2 0.4 -60 3 120 0.06 50 0.3 -70\n";

}  // namespace

TEST_F(SnpFileTest, ALoadFillsTheDataSetAndMarksTheDataChanged) {
    data_.DataChanged = false;
    const std::string path = write("amp.s2p", Amp);
    ASSERT_EQ(shown(ReadSnpFile(data_, "amp.s2p", 2, path)), SnpLoadOutcome::Loaded);
    const SnpDataSet& r = data_.DataSets(2);
    EXPECT_TRUE(r.Loaded);
    EXPECT_TRUE(r.LoadAttempted);
    EXPECT_EQ(r.FileName, "amp.s2p");
    EXPECT_EQ(r.Directory, dir_.string());
    EXPECT_EQ(r.NumPorts, 2);
    EXPECT_EQ(r.LastSIndex, 1);
    EXPECT_EQ(r.LastNoiseIndex, -1);
    EXPECT_EQ(data_.RawSData(2)(1, 2, 1), (Complex{3, 120}));
    EXPECT_TRUE(data_.DataChanged);
    EXPECT_EQ(data_.LastDirectory, dir_.string());
    EXPECT_FALSE(data_.DataSets(1).Loaded);
    EXPECT_EQ(platform_.messages.count(), 0);
}

TEST_F(SnpFileTest, TheChooserOpensInTheLastFolderAndItsFullPathIsRead) {
    data_.LastDirectory = dir_.string();
    const std::string chosen = write("amp.s2p", Amp);
    // A same-named file in the working folder must not be read instead.
    fs::create_directories(dir_ / "work");
    write("work/amp.s2p", "# GHZ S MA R 75\n1 0 0 0 0 0 0 0 0\n");
    const fs::path before = fs::current_path();
    fs::current_path(dir_ / "work");
    const platform::FileChoiceRequest request = SnpFileChoice(data_);
    const SnpLoadOutcome outcome = shown(ReadChosenSnpFile(data_, 1, chosen));
    fs::current_path(before);

    ASSERT_EQ(outcome, SnpLoadOutcome::Loaded);
    EXPECT_EQ(request.title, "Open S1P or S2P files");
    EXPECT_EQ(request.filter, "S-Parameter Files (*.s1p *.s2p)");
    EXPECT_EQ(request.initialDir, dir_.string());
    EXPECT_EQ(data_.DataSets(1).RefImpedance, 50.0f);
    EXPECT_EQ(data_.DataSets(1).FileName, "amp.s2p");
}

TEST_F(SnpFileTest, CancellingTheChooserChangesNothing) {
    data_.DataChanged = false;
    EXPECT_EQ(shown(ReadChosenSnpFile(data_, 1, std::nullopt)), SnpLoadOutcome::Cancelled);
    EXPECT_EQ(shown(ReadChosenSnpFile(data_, 1, std::string())), SnpLoadOutcome::Cancelled);
    EXPECT_FALSE(data_.DataSets(1).LoadAttempted);
    EXPECT_FALSE(data_.DataChanged);
}

TEST_F(SnpFileTest, AFailedLoadShowsOneBoxAndLeavesTheDataSetEmpty) {
    ASSERT_EQ(shown(ReadSnpFile(data_, "amp.s2p", 3, write("amp.s2p", Amp))), SnpLoadOutcome::Loaded);
    ASSERT_EQ(shown(ReadSnpFile(data_, "amp.s2p", 1, write("amp.s2p", Amp))), SnpLoadOutcome::Loaded);
    data_.DataChanged = false;

    platform_.messages.expect();
    EXPECT_EQ(shown(ReadSnpFile(data_, "bad.s2p", 3, write("bad.s2p", "# GHZ Y MA R 50\n"))), SnpLoadOutcome::Failed);
    ASSERT_EQ(platform_.messages.count(), 1);
    EXPECT_EQ(platform_.messages.last().text, "File load error:  S-parameter format only - this is a Y-parameter file type");
    EXPECT_EQ(platform_.messages.last().title, "SnP File Error");
    EXPECT_EQ(platform_.messages.last().icon, platform::MsgIcon::Exclamation);

    const SnpDataSet& r = data_.DataSets(3);
    EXPECT_FALSE(r.Loaded);
    EXPECT_TRUE(r.LoadAttempted);
    EXPECT_FALSE(r.HasNoise);
    EXPECT_EQ(r.FileName, "");
    EXPECT_EQ(r.Directory, "");
    EXPECT_EQ(r.LastSIndex, 0);
    EXPECT_EQ(r.LastNoiseIndex, 0);
    EXPECT_TRUE(r.SFreqs.Empty());
    EXPECT_TRUE(data_.RawSData(3).Empty());
    EXPECT_TRUE(data_.SData(3).Empty());
    EXPECT_FALSE(data_.DataChanged);
    EXPECT_TRUE(data_.DataSets(1).Loaded);  // the other data sets are untouched
}

TEST_F(SnpFileTest, UnreadableMissingAndOversizedFilesAreRefusedWithABox) {
    struct Case { std::string title; std::string path; std::string box; };
    const std::string big = (dir_ / "big.s2p").string();
    { std::ofstream(big, std::ios::binary) << "# GHZ S MA R 50\n"; }
    fs::resize_file(big, 200LL * 1024 * 1024 + 1);  // sparse: costs no disk space
    fs::create_directories(dir_ / "folder.s2p");
    const Case cases[] = {
        {"gone.s2p", (dir_ / "gone.s2p").string(), "File Load Error SP25 - 53  File not found"},
        {"folder.s2p", (dir_ / "folder.s2p").string(), "File Load Error SP25 - 75  Path/File access error"},
        {"big.s2p", big, "File load error: the file is larger than 200 MB and cannot be loaded."},
        {"amp.txt", write("amp.txt", Amp), "File load error: file extension does not conform to SnP convention"},
    };
    for (const Case& c : cases) {
        platform_.messages.expect();
        EXPECT_EQ(shown(ReadSnpFile(data_, c.title, 1, c.path)), SnpLoadOutcome::Failed);
        EXPECT_EQ(platform_.messages.last().text, c.box);
        EXPECT_FALSE(data_.DataSets(1).Loaded);
    }
}

// The size found before the file was opened is only a limit: a file that is
// shorter by the time it is read gives the text it holds, without a failure.
TEST_F(SnpFileTest, AFileShorterThanTheSizeFoundBeforeLoadsAsItStands) {
    const std::string path = write("amp.s2p", Amp);
    FileText text;
    ASSERT_EQ(text.load(path, std::string_view(Amp).size() + 4096), FileText::Failure::None);
    EXPECT_EQ(text.view(), Amp);
    ASSERT_EQ(shown(ReadSnpFile(data_, "amp.s2p", 1, path)), SnpLoadOutcome::Loaded);
}

// Another program shortens the file once its size is known and before it is
// read: the load takes what the file still holds, and never touches memory
// past the file's new end (which would end the program). A small text, and
// one large enough for a block of its own, cut early or well into it.
TEST_F(SnpFileTest, AFileShortenedAfterItsSizeWasFoundIsReadAsFarAsItGoes) {
    struct Case { std::size_t bytes, kept; };  // each leaves whole pages of the old size beyond the new end
    const Case cases[] = {{5000, 1000}, {2 * LargeBlockBytes + 4096, 1000}, {2 * LargeBlockBytes + 4096, LargeBlockBytes + 17}};
    for (const Case& c : cases) {
        std::string content;
        while (content.size() < c.bytes) content += Amp;
        const std::string path = write("shrinking.s2p", content);
        FileText text;
        text.setBeforeRead([&] { fs::resize_file(path, c.kept); });
        ASSERT_EQ(text.load(path, content.size()), FileText::Failure::None) << c.bytes;
        EXPECT_EQ(text.view(), std::string_view(content).substr(0, c.kept)) << c.bytes << " " << c.kept;
    }
}
