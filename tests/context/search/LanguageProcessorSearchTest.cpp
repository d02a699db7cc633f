#include <gtest/gtest.h>

#include <filesystem>

#include "context/analysis/ContextAnalizer.h"
#include "context/spelling/MorphologyHolder.h"
#include "context/trigram/TrigrammChecker.h"
#include "context/trigram/compiler/TrigrammCompiler.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/SharedFiles.h"
#include "platform/morphology/DictionaryBuilder.h"
#include "support/ExpressionClasses.h"
#include "support/HandBuiltWord.h"
#include "support/TemporaryFolder.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

// A doubtful piece is given up to the dictionary only where the processor reads an unknown letter. In the pass of a
// right-to-left language with an installed dictionary, the model of the words that no other model takes is alone in
// its processor and reads none: the word would lose the piece, and a word of one piece would have no letter at all.
TEST(LanguageProcessorSearchTest, APieceIsGivenUpOnlyWhereTheProcessorReadsAnUnknownLetter) {
    const CExpressionClasses expressionClasses;
    const CParlexMorphologyHolder morphology;
    const CTemporaryFolder data;
    const std::string installed = Cvx::GetDataFolder();
    Cvx::SetDataFolder(data.Path());
    const Cvx::CScopeExit restore([&] {
        DropTrigrammCheckers();
        Cvx::SetDataFolder(installed);
    });
    std::filesystem::create_directory(data.File("dictionaries"));
    Morphology::CDictionaryBuilder builder("Hebrew"_language);
    for (const std::u16string_view word : {u"שלום", u"בית", u"ספר"})
        builder.Add(CLetterString::FromUnicodeText(word));
    builder.Write(data.File("dictionaries/Hebrew.words"));
    CompileTrigramFileIfNeeded("Hebrew"_language);

    const auto language = Cvx::MakeObject<CTestLanguage>(std::vector{"Hebrew"_language});
    language->flags.Set(TextLanguageFlag::RightToLeft);
    language->Item().flags.Set(LanguageItemFlag::RightToLeft);
    language->Item().kind = LanguageItemKind::BuiltInDictionary;
    CContextAnalizer analizer(language);
    analizer.CreateProcessors();
    // A letter, a sign and a figure of that pass, each read badly enough to be given up.
    for (const std::string_view shape : {"vav", "%rev", "1rev"}) {
        SCOPED_TRACE(shape);
        std::vector<CHandPiece> pieces = PiecesOf("a");
        pieces[0].readings = {{std::string(shape), 30}, {"UNKNOWN", 20}};
        CHandBuiltWord word(analizer, "a", pieces);
        word.SetPass(analizer.MainPass());
        const CContextVariant& best = word.Recognize();
        EXPECT_EQ(best.LetterCount(), 1) << Describe(best);
    }
}

}  // namespace
}  // namespace Draveth::Testing
