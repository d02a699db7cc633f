#include "engine/text/WordCoords.h"

#include <algorithm>

namespace Draveth {

ILineText* CWordCoords::LastInLine(int pageLine) const {
    const auto last =
        std::find_if(entries.rbegin(), entries.rend(), [=](const CEntry& entry) { return entry.pageLine == pageLine; });
    return last == entries.rend() ? nullptr : last->object.Ptr();
}

void CWordCoords::Add(int pageLine, Cvx::CPtr<ILineText> object) {
    CVX_ASSERT(IsEmpty() || pageLine >= entries.back().pageLine);
    entries.push_back({pageLine, std::move(object)});
}

void CWordCoords::Insert(int pageLine, Cvx::CPtr<ILineText> object) {
    CEntry* const after = std::ranges::upper_bound(entries, pageLine, {}, &CEntry::pageLine);
    entries.insert(after, {pageLine, std::move(object)});
}

void CWordCoords::Merge(CWordCoords&& later) {
    for (CEntry& entry : later.entries)
        Insert(entry.pageLine, std::move(entry.object));
    later.entries.clear();
}

void CWordCoords::RemoveFrom(IRecognizerText& text) {
    for (CEntry* lineStart = entries.begin(); lineStart != entries.end();) {
        CEntry* const lineEnd = std::ranges::upper_bound(entries, lineStart->pageLine, {}, &CEntry::pageLine);
        for (CEntry* entry = lineEnd; entry != lineStart; --entry)
            text.RemoveLineText(entry[-1].pageLine, *entry[-1].object);
        lineStart = lineEnd;
    }
    entries.clear();
}

Cvx::CPtr<ILineText> CWordsToCoordsAdd::GetLineText(int pageLine) {
    CVX_ASSERT(currentLine != -1);
    CVX_ASSERT(pageLine >= currentLine);
    current = text.AddLineText(pageLine, pageLine == currentLine ? current.Ptr() : nullptr);
    currentLine = pageLine;
    return current;
}

Cvx::CPtr<ILineText> CWordsToCoordsReplace::GetLineText(int pageLine) {
    CVX_ASSERT(!old.IsEmpty());
    // An improved reading lies on the lines its first reading was written in.
    CVX_ASSERT(pageLine >= old.FirstLine() && pageLine <= old.LastLine());
    ILineText* const previous = written.LastInLine(pageLine);
    const Cvx::CPtr<ILineText> object = text.AddLineText(pageLine, previous ? previous : old.LastInLine(pageLine));
    written.Add(pageLine, object);
    return object;
}

// Left by a failure, the old text stays and what was written of the new goes. A client that fails on the second of
// two improved lines would otherwise keep the first line's new words and half the second's, and the rest of the
// second's words would be gone from its text; kept, the lines read as they were first written.
CWordsToCoordsReplace::~CWordsToCoordsReplace() noexcept(false) {
    if (std::uncaught_exceptions() == exceptionsAtStart) {
        old.RemoveFrom(text);
        return;
    }
    try {
        written.RemoveFrom(text);
    } catch (...) {
        // Dropped: the failure that ended the writing is the one to tell.
    }
}

}  // namespace Draveth
