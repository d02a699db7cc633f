#include "engine/module/InitList.h"

#include <new>

#include "engine/module/GuardedCall.h"
#include "platform/corvix/Errors.h"

// A term walk handles the engine's own errors, and a memory failure with them, for the framework raised its own error
// when memory ran out; any other exception goes on at once.
namespace Draveth {
namespace {

bool CallTermInTry(const CInitTermEntry& entry) {
    try {
        if (entry.term != nullptr)
            GuardedCall(entry.term);
        return true;
    } catch (const Cvx::CException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

void CInitList::RunInitList() {
    try {
        for (initializedCount = 0; initializedCount < entries.size(); initializedCount++)
            if (const auto init = entries[initializedCount].init)
                init();
    } catch (...) {
        // Whatever the failure, no one else would tear these down: the caller counts the list as not run.
        RunTermList();
        throw;
    }
}

bool CInitList::RunTermList() {
    bool succeeded = true;
    while (initializedCount > 0)
        succeeded &= CallTermInTry(entries[--initializedCount]);
    return succeeded;
}

}  // namespace Draveth
