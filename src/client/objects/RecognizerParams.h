#pragma once

#include <draveth/RecognizerParams.h>

#include "client/objects/TextLanguage.h"

namespace Draveth::Client {

/// Ready parameters. The fields are those that `IRecognizerParams` describes.
class CRecognizerParams final : public IRecognizerParams {
public:
    Cvx::CFlags<ParamsFlag> flags;
    TextType textType = TextType::Typeset;
    Cvx::CPtr<CTextLanguage> language = Cvx::MakeObject<CTextLanguage>();
    std::string userPatternsPath;
    int hiliteLevel = 2;
    std::string trainingFontName = "Arial";
    int trainingFontSize = 14;

    /// Makes this class and `CTextLanguage` known to the factory, through which the engine copies them.
    static void RegisterClasses();

    void Serialize(Cvx::CArchive& archive) override;
    Cvx::CFlags<ParamsFlag> GetFlags() const override { return flags; }
    TextType GetTextType() const override { return textType; }
    Cvx::CPtr<ITextLanguage> GetLanguage() const override { return language; }
    std::string GetUserPatternsPath() const override { return userPatternsPath; }
    int GetHiliteLevel() const override { return hiliteLevel; }
    std::string GetTrainingFontName() const override { return trainingFontName; }
    int GetTrainingFontSize() const override { return trainingFontSize; }
};

}  // namespace Draveth::Client
