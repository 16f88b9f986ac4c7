// Program-wide state, sounds, the banner's look and opening links.
#include "core/Globals.h"
#include "core/Links.h"

#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quobix;

namespace {

// The fixture adds nothing of its own; it only supplies the program-state setup from
// test::ProgramStateTest.
class LinksTest : public test::ProgramStateTest {};

// Every variable is first set away from its default, so each check proves that ResetProgramState
// wrote it. Its argument becomes DecimalSeparator.
TEST_F(LinksTest, StartUpStateHasTheDefaults) {
    SoundOn = false;
    MathErrorFlag = true;
    ErrorDetail = "x";
    ToleranceOption = 20;
    RandomizeWebLink = true;
    ResetProgramState(",");
    EXPECT_TRUE(SoundOn);
    EXPECT_FALSE(MathErrorFlag);
    EXPECT_TRUE(ErrorDetail.empty());
    EXPECT_FALSE(SuppressMathErrors);
    EXPECT_EQ(ToleranceOption, 5);
    EXPECT_TRUE(ShowStandardValues);
    EXPECT_EQ(BypassCapRatio, 200);
    EXPECT_TRUE(IntelligentFormat);
    EXPECT_EQ(SigFigs, 3);
    EXPECT_EQ(TjMaxTrip, 150.0);
    EXPECT_EQ(DecimalSeparator, ",");
    EXPECT_FALSE(RandomizeWebLink);
}

// The sound plays when SoundOn or force is set. force is passed by reference and is false after
// every call, even when it was set.
TEST_F(LinksTest, PlaySoundFileFollowsSoundOnOrForceAndClearsForce) {
    struct Case { bool soundOn, force; bool plays; };
    const Case cases[] = {{true, false, true}, {false, false, false}, {false, true, true}, {true, true, true}};
    for (const auto& c : cases) {
        p.sounds.played.clear();
        SoundOn = c.soundOn;
        bool force = c.force;
        PlaySoundFile("ding.wav", force);
        EXPECT_FALSE(force);
        EXPECT_EQ(p.sounds.played.size(), c.plays ? 1u : 0u) << c.soundOn << c.force;
    }
}

// The two queued random draws choose the colour pair. From the cases, a first draw of 1 gives a
// white background and 2 gives a yellow one, while 3 and 4 give white text on a coloured
// background. WebTimerInterval is zeroed first, so reading 1000 shows that InitWebLink set it.
TEST_F(LinksTest, InitWebLinkPicksTheColourPairFromItsTable) {
    const float white = ColourNumber(255, 255, 255), yellow = ColourNumber(255, 255, 0);
    struct Case { int p, q; float fore, back; };
    const Case cases[] = {
        {1, 1, ColourNumber(0, 128, 255), white},
        {1, 6, ColourNumber(0, 128, 0), white},
        {2, 5, ColourNumber(0, 0, 0), yellow},  // black on yellow
        {2, 1, ColourNumber(255, 128, 192), yellow},
        {3, 4, white, ColourNumber(0, 0, 160)},
        {4, 6, white, ColourNumber(128, 128, 192)},
    };
    for (const auto& c : cases) {
        p.random.values = {c.p, c.q};
        WebTimerInterval = 0;
        InitWebLink();
        EXPECT_EQ(WebLinkForeColor, c.fore) << c.p << "/" << c.q;
        EXPECT_EQ(WebLinkBackColor, c.back) << c.p << "/" << c.q;
        EXPECT_EQ(WebTimerInterval, 1000.0f);
        EXPECT_EQ(WebLinkCaption,
                  "Click for Web: APPLICATION NOTES - MODELS - DESIGN TIPS - DATA SHEETS - S-PARAMETERS ... ");
    }
    // ColourNumber packs red + 256*green + 65536*blue: 223 + 238*256 + 255*65536 = 16772831.
    EXPECT_EQ(ColourNumber(223, 238, 255), 16772831.0f);  // &HFFEEDF
}

// Results above 32 (42, 33) count as success and show no box. 31 gets its own no-application text.
// Every other result, including 32, 0 and negatives, gets the generic text with the number
// appended. ShellResult keeps the raw result and the address is passed on in every case.
TEST_F(LinksTest, OpenDocumentReportsWhatTheDesktopCouldNotOpen) {
    struct Case { int result; bool ok; std::string text; };
    const Case cases[] = {
        {42, true, ""},
        {33, true, ""},
        {31, false,
         "No application to open http://example.org/rf was found. Install a web browser (or a PDF viewer) or open "
         "the address yourself."},
        {32, false, "Quobix encountered problem with your browser.(Error32)"},
        {2, false, "Quobix encountered problem with your browser.(Error2)"},
        {0, false, "Quobix encountered problem with your browser.(Error0)"},
        {-1, false, "Quobix encountered problem with your browser.(Error-1)"},
    };
    for (const auto& c : cases) {
        p.messages.clear();
        p.documents.result = c.result;
        if (!c.ok) p.messages.expect();
        EXPECT_EQ(OpenDocument("http://example.org/rf"), c.ok) << c.result;
        EXPECT_EQ(ShellResult, c.result);
        EXPECT_EQ(p.documents.opened.back(), "http://example.org/rf");
        if (c.ok) {
            EXPECT_EQ(p.messages.count(), 0);
            continue;
        }
        ASSERT_EQ(p.messages.count(), 1);
        EXPECT_EQ(p.messages.last().text, c.text);
        EXPECT_EQ(p.messages.last().title, "Browser Unavailable");
        EXPECT_EQ(p.messages.last().icon, platform::MsgIcon::Exclamation);
    }
}

}  // namespace
