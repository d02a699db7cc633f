#include "engine/module/InitList.h"

#include "engine/module/GuardedCall.h"
#include "platform/corvix/Errors.h"

namespace Draveth {
namespace {

bool CallTermInTry(const CInitTermEntry& entry) {
    try {
        if (entry.term != nullptr)
            GuardedCall(entry.term);
        return true;
    } catch (const Cvx::CException&) {
        return false;
    }
}

}  // namespace

void CInitList::RunInitList() {
    try {
        for (initializedCount = 0; initializedCount < entries.size(); initializedCount++)
            if (const auto init = entries[initializedCount].init)
                init();
    } catch (const Cvx::CException&) {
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
