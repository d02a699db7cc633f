#pragma once

#include "engine/page/PageBlock.h"
#include "support/ClientFakes.h"

namespace Draveth::Testing {

/// A page block whose fake objects can still be changed.
struct CTestBlock : CPageBlock {
    CFakeBlock& fake;
    CFakeParams& fakeParams;

    explicit CTestBlock(const std::vector<int>& heights)
        : CPageBlock{.client = Cvx::MakeObject<CFakeBlock>(heights), .params = Cvx::MakeObject<CFakeParams>()},
          fake(dynamic_cast<CFakeBlock&>(*client)),
          fakeParams(dynamic_cast<CFakeParams&>(*params)) {}
};

}  // namespace Draveth::Testing
