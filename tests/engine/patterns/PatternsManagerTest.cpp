/*
 * Checks when the manager of standard patterns reads its files again, by removing and rewriting
 * them in a temporary data folder between loads. One manager serves the whole test, so each step
 * starts from the sets and graphemes that the step before left.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "classify/raster/RasterPatterns.h"
#include "engine/session/RecognizerPatternsManager.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/SharedFiles.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Testing {
namespace {

TEST(PatternsManager, ReadsEachFileOnceUntilTheGraphemesChange) {
    const CTemporaryFolder folder;
    Cvx::WriteTextFile(folder.File("SharedFiles.ini"), "[Folders]\nStandardPatterns=.\n");
    Cvx::SetDataFolder(folder.Path());
    WriteRasterFile(folder.File("Normal.pts"), {});
    WriteRasterFile(folder.File("Typewrit.pts"), {});

    CRecognizerPatternsManager& manager = StandardPatterns();
    manager.LoadPatterns("a b"_graphemes);
    const CRasterPatterns& normal = manager.GetRasterPatterns({});
    // Typewriter decides the set even when Bold is given too; Bold alone shares the normal set, as
    // the address comparison below shows.
    EXPECT_EQ(manager.GetRasterPatterns({LineType::Bold, LineType::Typewriter}).FontType(), u"Typewriter");

    std::filesystem::remove(folder.File("Normal.pts"));
    manager.LoadPatterns("a b"_graphemes);
    EXPECT_EQ(&manager.GetRasterPatterns(LineType::Bold), &normal);
    // Other graphemes drop the sets, so the reference to the normal one must not be used from here
    // on. The missing file is noticed only when its set is asked for.
    manager.LoadPatterns("a b c"_graphemes);
    EXPECT_THROW(manager.GetRasterPatterns({}), Cvx::CCheckException);

    WriteRasterFile(folder.File("Normal.pts"), {});
    // The failed read is not remembered: the same request succeeds once the file is back.
    EXPECT_EQ(manager.GetRasterPatterns({}).FontType(), u"Normal");

    // Nothing may still hold a set when the sets are thrown away: it would read patterns chosen for other graphemes.
    Cvx::CPtr<CPatternsProxy> held = manager.GetPatterns(PatternKinds::Raster, u"Bold", nullptr);
    EXPECT_THROW(manager.LoadPatterns("a"_graphemes), Cvx::CAssertionFailure);
    held = nullptr;
    manager.LoadPatterns("a"_graphemes);
    EXPECT_EQ(manager.GetRasterPatterns({}).FontType(), u"Normal");
}

}  // namespace
}  // namespace Draveth::Testing
