#pragma once

#include "platform/corvix/FastArray.h"

#include <draveth/BlockText.h>

#include <exception>

namespace Draveth {

/// The client's word objects that one reading was written into, by page line and in the order of writing.
class CWordCoords {
public:
    bool IsEmpty() const { return entries.empty(); }
    /// -1 when nothing was written.
    int FirstLine() const { return IsEmpty() ? -1 : entries.front().pageLine; }
    /// -1 when nothing was written.
    int LastLine() const { return IsEmpty() ? -1 : entries.back().pageLine; }
    /// Null when nothing was written in that line.
    ILineText* LastInLine(int pageLine) const;

    /// Lines must not go back.
    void Add(int pageLine, Cvx::CPtr<ILineText> object);
    /// After the objects already in that line.
    void Insert(int pageLine, Cvx::CPtr<ILineText> object);
    /// Takes over the objects of a reading that follows this one.
    void Merge(CWordCoords&& later);
    /// Takes the objects out of the client's text and forgets them.
    void RemoveFrom(IRecognizerText& text);

private:
    struct CEntry {
        int pageLine;
        Cvx::CPtr<ILineText> object;
    };

    Cvx::CFastArray<CEntry, 2> entries;
};

/// Decides where in the client's text each word part goes.
class CWordsToCoordsInserter {
public:
    /// A fresh object in the line.
    virtual Cvx::CPtr<ILineText> GetLineText(int pageLine) = 0;

protected:
    ~CWordsToCoordsInserter() = default;
};

/// Puts each part behind the one before it.
class CWordsToCoordsAdd final : public CWordsToCoordsInserter {
public:
    explicit CWordsToCoordsAdd(IRecognizerText& text) : text(text) {}

    Cvx::CPtr<ILineText> GetLineText(int pageLine) override;

private:
    IRecognizerText& text;
    Cvx::CPtr<ILineText> current;
    int currentLine = 1;
};

/// Puts the parts behind the objects of an earlier reading, which go when it does, once the new text stands after them.
class CWordsToCoordsReplace final : public CWordsToCoordsInserter {
public:
    CWordsToCoordsReplace(IRecognizerText& text, CWordCoords& old)
        : text(text), old(old), exceptionsAtStart(std::uncaught_exceptions()) {}
    CWordsToCoordsReplace(const CWordsToCoordsReplace&) = delete;
    CWordsToCoordsReplace& operator=(const CWordsToCoordsReplace&) = delete;
    /// The client's failure to take the old objects out reaches the caller.
    ~CWordsToCoordsReplace() noexcept(false);

    Cvx::CPtr<ILineText> GetLineText(int pageLine) override;

private:
    IRecognizerText& text;
    CWordCoords& old;
    CWordCoords written;
    int exceptionsAtStart;
};

}  // namespace Draveth
