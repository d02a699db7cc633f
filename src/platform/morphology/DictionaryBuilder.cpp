#include "platform/morphology/DictionaryBuilder.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/corvix/File.h"

namespace Morphology {

/// Turns sorted entries into nodes from the ends of the words backwards, and stores equal nodes once.
class CDictionaryBuilder::CMinimizer {
public:
    /// The root node of the sorted entries. A word may be longer than the stack is deep, so the nodes still open
    /// are kept on a stack of their own, one for each symbol of the word being built.
    Node Build(std::span<const CEntry> entries) {
        std::vector<COpenNode> open;
        Open(open, entries, 0);
        for (;;) {
            COpenNode& node = open.back();
            if (!node.entries.empty()) {
                node.symbol = node.entries.front().symbols[node.depth];
                const auto end = std::ranges::partition_point(
                    node.entries, [&](const CEntry& entry) { return entry.symbols[node.depth] == node.symbol; });
                const std::span<const CEntry> child{node.entries.begin(), end};
                node.entries = {end, node.entries.end()};
                Open(open, child, node.depth + 1);
                continue;
            }
            // A dictionary without words still needs its root.
            if (node.arcs.empty())
                node.arcs += CArc::Ending(WordForm::Alone, 0).Bits();
            node.arcs.back() = CArc(node.arcs.back()).AsLastOfNode().Bits();
            const Node stored = Store(node.arcs);
            open.pop_back();
            if (open.empty())
                return stored;
            open.back().arcs += CArc::ToNode(open.back().symbol, stored).Bits();
        }
    }

    std::span<const char32_t> Arcs() const { return arcs; }

private:
    using ArcString = std::u32string;

    /// A node whose arcs are still being gathered: what follows the first `depth` symbols, which its entries share.
    struct COpenNode {
        std::span<const CEntry> entries;
        size_t depth = 0;
        ArcString arcs;
        /// The symbol of the child being built.
        char symbol = 0;
    };

    ArcString arcs;
    std::unordered_map<ArcString, Node> stored;

    static void Open(std::vector<COpenNode>& open, std::span<const CEntry> entries, size_t depth) {
        COpenNode node{entries, depth, {}, 0};
        node.arcs = TakeEndings(node.entries, depth);
        open.push_back(std::move(node));
    }

    static ArcString TakeEndings(std::span<const CEntry>& entries, size_t depth) {
        std::array<uint8_t, WordFormCount> values{};
        for (; !entries.empty() && entries.front().symbols.size() == depth; entries = entries.subspan(1)) {
            uint8_t& value = values[static_cast<int>(entries.front().form)];
            value = std::max(value, entries.front().value);
        }
        ArcString endings;
        for (int form = 0; form < WordFormCount; form++)
            if (values[form] > 0)
                endings += CArc::Ending(static_cast<WordForm>(form), values[form]).Bits();
        return endings;
    }

    Node Store(const ArcString& node) {
        const auto [place, isNew] = stored.try_emplace(node, static_cast<Node>(arcs.size()));
        if (isNew) {
            Cvx::CheckOrThrow(arcs.size() <= CArc::MaxTarget, ERR_DICTIONARY_TOO_LARGE);
            arcs += node;
        }
        return place->second;
    }
};

void CDictionaryBuilder::Add(Tongara::LetterView word, int value, WordForm form) {
    CVX_ASSERT(!word.empty() && value > 0 && value <= FullValue);
    // Each letter of a word needs a node of its own, and no dictionary holds more nodes than its arcs can point at.
    if (word.size() > CArc::MaxTarget)
        Cvx::GenCheck(ERR_DICTIONARY_WORD_TOO_LONG, std::to_string(word.size()), std::to_string(CArc::MaxTarget));
    CEntry entry{{}, form, static_cast<uint8_t>(value)};
    for (Tongara::Letter letter : word)
        entry.symbols += static_cast<char>(SymbolOf(letter));
    entries.push_back(std::move(entry));
}

void CDictionaryBuilder::Write(const std::string& path) {
    std::ranges::sort(entries, {}, &CEntry::symbols);
    CMinimizer minimizer;
    const Node root = minimizer.Build(entries);
    const CDictionaryHeader header{.language = static_cast<uint32_t>(language),
                                   .letterCount = static_cast<uint32_t>(letters.size()),
                                   .arcCount = static_cast<uint32_t>(minimizer.Arcs().size()),
                                   .root = root};

    const auto headerWords = std::bit_cast<std::array<uint32_t, sizeof header / sizeof(uint32_t)>>(header);
    std::vector<uint32_t> words(headerWords.begin(), headerWords.end());
    words.insert(words.end(), letters.begin(), letters.end());
    words.insert(words.end(), minimizer.Arcs().begin(), minimizer.Arcs().end());
    Cvx::WriteFile(path, {reinterpret_cast<const uint8_t*>(words.data()), words.size() * sizeof(uint32_t)});
}

Symbol CDictionaryBuilder::SymbolOf(Tongara::Letter letter) {
    CVX_ASSERT(Tongara::IsValidLetter(letter));
    if (symbols[letter] == 0) {
        Cvx::CheckOrThrow(letters.size() < CArc::MaxSymbol, ERR_DICTIONARY_TOO_LARGE);
        letters.push_back(letter);
        symbols[letter] = static_cast<Symbol>(letters.size());
    }
    return symbols[letter];
}

}  // namespace Morphology
