#include "engine/params/RecognizerParamsPool.h"

#include "classify/user/Cache.h"
#include "context/analysis/ContextAnalizer.h"
#include "engine/EngineErrors.h"
#include "engine/params/LanguageSetCheck.h"
#include "engine/params/UserPatternsFile.h"
#include "engine/training/TrainingManager.h"
#include "platform/corvix/File.h"
#include "platform/morphology/Checker.h"

#include <exception>
#include <utility>

namespace Draveth {

namespace {

Cvx::CPtr<ITextLanguage> CheckedLanguageSet(const Cvx::CPtr<Cvx::IObject>& object) {
    Cvx::CPtr<ITextLanguage> language = Cvx::CheckCast<ITextLanguage>(object);
    CheckLanguageSet(*language);
    return language;
}

}  // namespace

/// One distinct language set, with the translations that its analyser uses.
struct CRecognizerParamsPool::CContextEntry {
    CObjectBlob blob;
    int translationIndex;
    CContextAnalizer analyser;

    CContextEntry(const CObjectBlob& language, int translationIndex)
        : blob(language),
          translationIndex(translationIndex),
          analyser(CheckedLanguageSet(LoadObjectFromBlob(language)), translationIndex) {
        analyser.CreateProcessors();
    }
};

/// One set of user patterns.
struct CRecognizerParamsPool::CCacheEntry {
    bool isSecondSet;
    Cvx::CPtr<CCache> cache = CreateCacheForParams();
    CUserPatternsFile file;

    CCacheEntry(const std::string& path, bool isSecondSet) : isSecondSet(isSecondSet), file(path, *cache) {}
};

CRecognizerParamsPool::CRecognizerParamsPool(const CTrainingManager& training) : training(training) {}

CRecognizerParamsPool::~CRecognizerParamsPool() = default;

int CRecognizerParamsPool::AddParams(IRecognizerParams& params) {
    const CObjectBlob blob = SaveObjectAsBlob(params);
    const auto isEqual = [&](const CParamsEntry& entry) { return entry.blob == blob; };
    const int id = paramsEntries.Acquire(isEqual, [&] {
        auto entry = std::make_unique<CParamsEntry>();
        entry->blob = blob;
        entry->params = Cvx::CheckCast<IRecognizerParams>(LoadObjectFromBlob(blob));
        return entry;
    });
    // If this fails, the entry keeps its use and what it shares so far, and an equal registration makes the rest.
    AcquireSharedEntries(paramsEntries.Get(id));
    return id;
}

void CRecognizerParamsPool::ReleaseParams(int id, bool keep) {
    // The id comes from the client, so a wrong one is the client's error to be told of, not a fault of ours.
    Cvx::CheckOrThrow(paramsEntries.IsUsed(id), ERR_DV_UNKNOWN_PARAMS_ID, std::to_string(id));
    // A damaged patterns file that was read in part with nobody to ask reaches the client that asked for the release.
    // The sweeps below run on the way to other work and can only warn of it.
    if (auto entry = paramsEntries.Release(id, keep))
        DestroyEntry(std::move(entry));
}

void CRecognizerParamsPool::ReleaseUnused() {
    for (int id : paramsEntries.Ids())
        if (!paramsEntries.IsUsed(id))
            DestroyEntryOrWarn(id);
}

void CRecognizerParamsPool::ReleaseAll() {
    for (int id : paramsEntries.Ids())
        DestroyEntryOrWarn(id);
}

const CParamsEntry& CRecognizerParamsPool::GetParamsEntry(int id) const {
    // The id comes from the client, on its blocks and its single-character requests, so a stale one is refused by
    // name rather than read. So is the id of a registration that failed, which the client was never given.
    const CParamsEntry* entry = FindParamsEntry(id);
    if (entry == nullptr)
        Cvx::GenCheck(ERR_DV_UNKNOWN_PARAMS_ID, std::to_string(id));
    return *entry;
}

const CParamsEntry* CRecognizerParamsPool::FindParamsEntry(int id) const {
    return paramsEntries.Has(id) && IsComplete(paramsEntries.Get(id)) ? &paramsEntries.Get(id) : nullptr;
}

CContextAnalizer& CRecognizerParamsPool::GetContext(int id) const {
    return contextEntries.Get(GetParamsEntry(id).contextId).analyser;
}

CCache* CRecognizerParamsPool::GetUserPatternCache(int id, bool second) const {
    const CParamsEntry& params = GetParamsEntry(id);
    const int cacheId = second ? params.secondCacheId : params.cacheId;
    if (cacheId == 0)
        return nullptr;
    CCacheEntry& entry = cacheEntries.Get(cacheId);
    if (training.Mode() == TrainingMode::Training)
        entry.file.OpenForWriting();
    return entry.cache.Ptr();
}

CGridSet CRecognizerParamsPool::CollectGraphemes(int translationIndex) const {
    CGridSet graphemes;
    for (int id : contextEntries.Ids()) {
        const CContextEntry& entry = contextEntries.Get(id);
        if (entry.translationIndex != translationIndex)
            continue;
        for (int pass = 0; pass < CContextAnalizer::PassCount; pass++)
            graphemes |= entry.analyser.Alphabet(pass).extendedGraphemes;
    }
    return graphemes;
}

void CRecognizerParamsPool::PrepareSecondStage() const {
    for (int id : contextEntries.Ids())
        if (Morphology::IAnalyzer* morphology = contextEntries.Get(id).analyser.FindMorphologyChecker())
            morphology->Restart(Morphology::IAnalyzer::AllKinds);
}

bool CRecognizerParamsPool::IsComplete(const CParamsEntry& entry) {
    return entry.contextId != 0 &&
           (entry.params->GetTextType() == TextType::Index || (entry.cacheId != 0 && entry.secondCacheId != 0));
}

void CRecognizerParamsPool::AcquireSharedEntries(CParamsEntry& entry) {
    if (entry.contextId == 0)
        entry.contextId = AcquireContext(*entry.params->GetLanguage());
    if (entry.params->GetTextType() == TextType::Index)
        return;
    if (entry.cacheId == 0) {
        const std::string path = entry.params->GetUserPatternsPath();
        entry.cacheId = AcquireCache(path.empty() ? path : Cvx::FileSystem::GetCanonicalPath(path), false);
    }
    if (entry.secondCacheId == 0)
        entry.secondCacheId = AcquireCache({}, true);
}

int CRecognizerParamsPool::AcquireContext(ITextLanguage& language) {
    const CObjectBlob blob = SaveObjectAsBlob(language);
    constexpr int translationIndex = 0;
    return contextEntries.Acquire(
        [&](const CContextEntry& entry) { return entry.blob == blob && entry.translationIndex == translationIndex; },
        [&] { return std::make_unique<CContextEntry>(blob, translationIndex); });
}

int CRecognizerParamsPool::AcquireCache(const std::string& path, bool isSecondSet) {
    const auto isSame = [&](const CCacheEntry& entry) {
        return entry.file.Path() == path && entry.isSecondSet == isSecondSet;
    };
    return cacheEntries.Acquire(isSame, [&] {
        auto entry = std::make_unique<CCacheEntry>(path, isSecondSet);
        entry->file.Load(training.SaveFlag());
        return entry;
    });
}

void CRecognizerParamsPool::DestroyEntry(std::unique_ptr<CParamsEntry> entry) {
    // An id of 0 names no entry: a parameter set of a text type that keeps no user patterns holds none, and one whose
    // registration failed may hold fewer than three. Released as if it named one, each such set would stop at the
    // release's assertion that its entry is live.
    if (entry->contextId != 0)
        contextEntries.Release(std::exchange(entry->contextId, 0)).reset();
    // A save that fails is no warning: the trainer, whose training went to a folder it may not write in, would exit
    // with status 0 and its training lost. The releases all go on in their order, and the first failure is raised
    // once the pools are in order again.
    std::exception_ptr failedSave;
    const auto save = [&](CCacheEntry& patterns) {
        try {
            SaveUserPatterns(patterns);
        } catch (const Cvx::CException&) {
            if (!failedSave)
                failedSave = std::current_exception();
        }
    };
    std::unique_ptr<CCacheEntry> first;
    if (entry->cacheId != 0 && (first = cacheEntries.Release(std::exchange(entry->cacheId, 0))))
        save(*first);
    if (entry->secondCacheId != 0)
        if (const auto second = cacheEntries.Release(std::exchange(entry->secondCacheId, 0)))
            save(*second);
    if (failedSave)
        std::rethrow_exception(failedSave);
    // Where nobody could be asked, a damaged file was read in part, and the pages with what could be read of it. Told
    // only as warnings, that would end as a success: the command-line client, given a user-patterns file whose second
    // record of three has no width, reads its pages with one pattern of the three and exits with status 0. So the
    // last release names the damage as an error, once the pools are in order again.
    if (first)
        first->file.CheckReadWhole();
}

void CRecognizerParamsPool::SaveUserPatterns(CCacheEntry& entry) const {
    CVX_ASSERT(entry.cache);
    if (training.SaveFlag())
        entry.file.Save();
}

void CRecognizerParamsPool::DestroyEntryOrWarn(int id) {
    try {
        DestroyEntry(paramsEntries.Remove(id));
    } catch (const Cvx::CException& exception) {
        Cvx::Warning(exception);
    }
}

}  // namespace Draveth
