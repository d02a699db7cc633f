#pragma once

#include <draveth/BlockText.h>

#include <functional>

#include "client/PageText.h"

namespace Draveth::Client {

/// Keeps the words that the engine writes for a block.
class CBlockText final : public IBlockText {
public:
    explicit CBlockText(size_t lineCount);
    ~CBlockText();

    Cvx::CPtr<ILineText> AddLineText(int line, ILineText* previous) override;
    void RemoveLineText(int line, ILineText& text) override;

    /// The words of a line, with each box passed through `toPage`. Parts that no space divides become one word. A
    /// line that runs from right to left gives them in the order in which its text is typed.
    std::vector<CWord> Words(size_t line, const std::function<Cvx::CRect(const Cvx::CRect&)>& toPage,
                             bool isRightToLeft) const;
    /// The columns of the line that the engine left unread after the words it gave up: from the end of each such word
    /// to the next letter in its direction, or to the line's ink at `lineStart` or `lineEnd`.
    std::vector<std::pair<int, int>> UnreadAfterCutShortWords(size_t line, int lineStart, int lineEnd) const;
    /// Whether the engine marked the line as left unread for its ink.
    bool IsNotRead(size_t line) const;

private:
    class CWordPart;

    std::vector<std::vector<Cvx::CPtr<CWordPart>>> lines;
};

}  // namespace Draveth::Client
