// User-patterns files, loaded and stored again.

#include "classify/user/Cache.h"
#include "fuzz/FuzzInput.h"
#include "platform/corvix/Archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Draveth;
    // Set once for the process, before the first load: a question raised while reading is answered
    // Yes by the handler.
    static const bool isQuiet = [] {
        Cvx::SetWarningSink([](std::string_view) {});
        Cvx::SetMessageBoxHandler(
            [](std::string_view, Cvx::MessageButtons, Cvx::MessageIcon) { return Cvx::MessageAnswer::Yes; });
        return true;
    }();
    (void)isQuiet;
    CCache patterns;
    Fuzzing::Tolerating([&] {
        Cvx::CArchive archive = Cvx::CArchive::FromBytes({data, data + size}, "fuzz");
        // The same call loads or stores, depending on the archive. A named error here skips the
        // storing below.
        patterns.Serialize(archive);
        Cvx::CArchive again = Cvx::CArchive::ForStoring();
        patterns.Serialize(again);
    });
    return 0;
}
