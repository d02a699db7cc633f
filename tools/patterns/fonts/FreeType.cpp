/*
 * Creates a FreeType library on a thread's first call, returns that same one on later calls and
 * releases it when the thread ends.
 */
#include "fonts/FreeType.h"

#include <memory>

#include "platform/corvix/Assert.h"

namespace Draveth::Patterns {

FT_Library ThreadFreeType() {
    thread_local const auto library = [] {
        FT_Library created = nullptr;
        CVX_ASSERT(FT_Init_FreeType(&created) == 0);
        return std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>(created, FT_Done_FreeType);
    }();
    return library.get();
}

}  // namespace Draveth::Patterns
