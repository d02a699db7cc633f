// Dictionary files, opened and walked from the root, and their trigrams listed as the trigram compiler lists them.

#include "fuzz/FuzzInput.h"
#include "platform/morphology/Checker.h"
#include "platform/morphology/Dictionary.h"

namespace {

/// The compiler holds each trigram to be made of letters.
struct CTrigramLetters final : Morphology::ITrigrammGeneratorCallback {
    void OnTrigram(Morphology::TrigramKind, Tongara::LetterView letters) override {
        CVX_ASSERT(letters.size() == 3 && Tongara::ValidLetters.HasAll(letters));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Draveth;
    using namespace Morphology;
    const std::string path = Fuzzing::AsFile({data, size}, ".words");
    Fuzzing::Tolerating([&] {
        const auto dictionary = Cvx::MakeObject<CDictionary>(path);
        std::vector<Node> nodes{dictionary->Root()};
        for (size_t visited = 0; !nodes.empty() && visited < 20000; visited++) {
            const Node node = nodes.back();
            nodes.pop_back();
            for (int form = 0; form < WordFormCount; form++)
                dictionary->ValueAt(node, static_cast<WordForm>(form));
            dictionary->ForEachLetter(node, [&](Symbol symbol, Node target) {
                dictionary->LetterOf(symbol);
                nodes.push_back(target);
            });
            dictionary->Follow(node, 'e');
        }
    });
    Fuzzing::Tolerating([&] {
        CTrigramLetters letters;
        CreateChecker()->GenerateTrigrams(*Cvx::MakeObject<CDictionary>(path), letters);
    });
    return 0;
}
