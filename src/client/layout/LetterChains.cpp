/*
 * Gathers letters into lines in one sweep from left to right. ChainLetters gives each letter to
 * the open chain with the highest Fit, or starts a new chain with it, and Add then updates the
 * band of rows that the next letter is measured against.
 */
#include "client/layout/LetterChains.h"

#include <span>

namespace Draveth::Client {

namespace {

constexpr size_t RememberedLetters = 7;
/// In heights of the chain's band.
constexpr double WidestGap = 2.2;
constexpr double TallestLetter = 2.5;

/// A growing chain, with the rows that its latest letters have in common.
struct CChain {
    std::vector<const CBlob*> letters;
    int top = 0;
    int bottom = 0;
    int right = 0;

    int Height() const { return bottom - top; }

    void Add(const CBlob* letter) {
        letters.push_back(letter);
        right = std::max(right, letter->box.right);
        if (letters.size() >= 3) {
            std::vector<int> tops, bottoms;
            for (const CBlob* recent : std::span(letters).last(std::min(letters.size(), RememberedLetters))) {
                tops.push_back(recent->box.top);
                bottoms.push_back(recent->box.bottom);
            }
            // Medians follow a line that slopes, while a single tall or hanging letter hardly
            // moves them. Taken separately they could meet or cross, so the band keeps at least
            // one row: Fit divides by its height.
            top = Median(tops);
            bottom = std::max(Median(bottoms), top + 1);
        } else if (letter->Height() > Height()) {
            top = letter->box.top;
            bottom = letter->box.bottom;
        }
    }

    /// Positive when the letter can come next; the higher the better.
    double Fit(const CBlob& letter) const {
        const double overlap = std::min(bottom, letter.box.bottom) - std::max(top, letter.box.top);
        const double shared = overlap / std::min(Height(), letter.Height());
        if (shared < 0.55 || letter.Height() > TallestLetter * Height() + 2)
            return 0;
        // With a band of rows 100 to 120, a letter at rows 105 to 125, ten columns on from a chain
        // of three, gets 0.75 + 0.3 - 0.05 = 1.
        return shared + 0.1 * std::min<size_t>(letters.size(), 5) -
               0.1 * std::max(letter.box.left - right, 0) / Height();
    }

    bool EndsBefore(int x) const { return x > right + WidestGap * Height(); }
};

}  // namespace

std::vector<CTextLine> ChainLetters(std::vector<const CBlob*> letters) {
    std::ranges::stable_sort(letters, {}, [](const CBlob* letter) { return letter->box.left; });
    std::vector<CChain> chains;
    std::vector<size_t> open;
    for (const CBlob* letter : letters) {
        // Letters come in order of their left edges, so a chain that ends before this one ends
        // before all later ones too and can be closed for good.
        std::erase_if(open, [&](size_t i) { return chains[i].EndsBefore(letter->box.left); });
        size_t best = chains.size();
        double bestFit = 0;
        for (size_t i : open) {
            if (const double fit = chains[i].Fit(*letter); fit > bestFit) {
                best = i;
                bestFit = fit;
            }
        }
        if (best == chains.size()) {
            chains.emplace_back();
            open.push_back(best);
        }
        chains[best].Add(letter);
    }
    std::vector<CTextLine> lines(chains.size());
    for (size_t i = 0; i < chains.size(); i++)
        lines[i].letters = std::move(chains[i].letters);
    return lines;
}

}  // namespace Draveth::Client
