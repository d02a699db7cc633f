/*
 * Finds the text lines in the requested areas of a page, has a recognizer session read them, and
 * gathers the text. The constructor registers the parameters once, and each read hands their id to
 * its blocks, so reading must come before closing. The session fills in the same block objects
 * that are kept here, and the results are then taken from them in the order of the areas.
 */
#include "client/Reader.h"

#include "client/layout/LineFinder.h"
#include "client/objects/Block.h"
#include "client/objects/RecognizerParams.h"
#include "platform/corvix/Errors.h"

namespace Draveth::Client {

namespace {

/// The dots of a draft printer lie up to a hundredth of an inch apart.
constexpr int DotGapsPerInch = 100;

/// The lines of an area, in as many stacks as the engine's limit on the height of an image demands.
std::vector<std::vector<CLevelledLine>> StackLines(const CUprightArea& area, int bridge, TextType textType) {
    std::vector<std::vector<CLevelledLine>> stacks;
    // Starting at the limit makes the first line open the first stack. With a limit of 1000, say,
    // lines of 400, 400 and 400 give stacks of two and one; a line taller than the limit gets a
    // stack to itself.
    int height = MaxBlockImageSize;
    const CLineFinder finder(area.Ink(), area.Slope(), bridge, textType == TextType::E13B,
                             textType == TextType::Typewriter);
    for (const CTextLine& found : finder.Lines()) {
        CLevelledLine line(found);
        if ((height += line.Height()) > MaxBlockImageSize) {
            stacks.emplace_back();
            height = line.Height();
        }
        stacks.back().push_back(std::move(line));
    }
    return stacks;
}

}  // namespace

CReader::CReader(const CReadOptions& options) : textType(options.textType), parentWindow(options.parentWindow) {
    const auto params = Cvx::MakeObject<CRecognizerParams>();
    params->flags = options.flags;
    params->textType = options.textType;
    params->userPatternsPath = options.userPatterns;
    for (const std::string& name : options.languages)
        params->language->Add(CTextLanguageItem::Standard(FindReadableLanguage(name), textType));
    isRightToLeft = params->language->GetFlags().Has(TextLanguageFlag::RightToLeft);
    CRecognizerParams::RegisterClasses();
    session = CreateRecognizerSession();
    paramsId = session->RegisterParams(*params);
}

CReader::~CReader() {
    // An exception that left a destructor would end the program.
    try {
        Close();
    } catch (const std::exception& exception) {
        Cvx::Warning(exception);
    }
}

void CReader::Close() {
    // The session is cleared before the release, so a second call, such as the destructor's, does
    // nothing even if the first one threw.
    if (const auto closing = std::exchange(session, nullptr))
        closing->ReleaseParams(paramsId, false);
}

CPageText CReader::Read(const CPageImage& page, std::span<const Cvx::CRect> rects, IRecognitionCallback* callback) {
    const Cvx::CRect wholePage = page.picture.Bounds();
    if (rects.empty())
        rects = {&wholePage, 1};
    // The number is the area's index in the caller's list: skipped areas leave gaps, and an area
    // split into several stacks repeats its number.
    std::vector<std::pair<int, Cvx::CPtr<CBlock>>> blocks;
    std::vector<Cvx::CPtr<IRecognizerBlock>> request;
    for (int number = 0; number < std::ssize(rects); number++) {
        if (!rects[number].Intersects(wholePage))
            continue;
        const CUprightArea area(page, rects[number].Intersection(wholePage));
        // At 300 dots per inch this is 3 pixels; below 100 it is 0.
        const int bridge = textType == TextType::Matrix ? page.resolution / DotGapsPerInch : 0;
        for (auto& lines : StackLines(area, bridge, textType)) {
            blocks.emplace_back(number, Cvx::MakeObject<CBlock>(area, std::move(lines), page.resolution, paramsId));
            request.push_back(blocks.back().second);
        }
    }

    CPageText text;
    if (!request.empty()) {
        const auto result = session->RecognizePage(request, callback, parentWindow);
        text.wasStopped = result.Has(PageResultFlag::Stopped);
        text.wasTrainingStopped = result.Has(PageResultFlag::TrainingStopped);
    }
    for (const auto& [number, block] : blocks) {
        std::ranges::move(block->ReadLines(number, isRightToLeft), std::back_inserter(text.lines));
        std::ranges::move(block->CrowdedLines(), std::back_inserter(text.crowdedLines));
        std::ranges::move(block->UnreadWordEnds(), std::back_inserter(text.unreadWordEnds));
    }
    return text;
}

}  // namespace Draveth::Client
