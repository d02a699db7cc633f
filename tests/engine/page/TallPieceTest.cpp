#include <gtest/gtest.h>

#include "support/ClientFakes.h"

namespace Draveth::Testing {
namespace {

// A client may give a line a band of any height. Here one of 2800 rows holds small letters 30 rows high and, across
// them, a solid logo 2700 rows tall: the pieces cut through the logo are far taller than any letter.
TEST(TallPiece, ALogoAcrossALineBandThousandsOfRowsTallIsRead) {
    CFakeParams::RegisterClasses();
    const Cvx::CPtr<IRecognizerSession> session = CreateRecognizerSession();
    CFakeParams params;
    for (const int logoWidth : {60, 300}) {
        SCOPED_TRACE(logoWidth);
        const auto block = Cvx::MakeObject<CFakeBlock>();
        block->lines.items.emplace_back(100, 1400, 1430, 2900);
        for (int x = 200; x < 560; x += 30)
            block->image.ink.push_back({x, 1400, x + 18, 1430});
        block->image.ink.push_back({600, 150, 600 + logoWidth, 2850});
        for (int x = 1000; x < 1080; x += 30)
            block->image.ink.push_back({x, 1400, x + 18, 1430});
        block->paramsId = session->RegisterParams(params);
        const Cvx::CPtr<IRecognizerBlock> blocks[] = {block};
        CFakeCallback callback;
        EXPECT_EQ(session->RecognizePage(blocks, &callback, nullptr), Cvx::CFlags<PageResultFlag>());
        EXPECT_FALSE(block->words.empty());
    }
}

}  // namespace
}  // namespace Draveth::Testing
