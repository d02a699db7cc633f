#pragma once

#include <draveth/RecognizerParams.h>

#include <memory>

#include "engine/params/ObjectBlob.h"
#include "engine/params/SessionObjectsPool.h"

namespace Draveth {

class CCache;
class CContextAnalizer;
class CGridSet;
class CTrainingManager;

/// One distinct parameter set. The ids name the entries that it shares with others; 0 is none.
struct CParamsEntry {
    CObjectBlob blob;
    /// Made from the blob, so that the client may change or drop its own object.
    Cvx::CPtr<IRecognizerParams> params;
    int contextId = 0;
    /// The patterns from the user's file.
    int cacheId = 0;
    /// The patterns for italics, which have no file and are common to all parameter sets.
    int secondCacheId = 0;
};

/// All that the session derives from the registered parameter sets. Sets are told apart by their content. Those with
/// equal languages share a context analyser, and those that name one user-patterns file share its patterns.
/// An id that is not registered, or whose registration failed, raises a named error.
class CRecognizerParamsPool {
public:
    explicit CRecognizerParamsPool(const CTrainingManager& training);
    ~CRecognizerParamsPool();

    /// If it fails, say on a damaged user-patterns file, the set stays registered with what was made for it, and a
    /// later equal registration finds it, counts one more use and makes what it lacks.
    int AddParams(IRecognizerParams& params);
    /// If trained patterns cannot be saved, the set is released all the same and the error is raised; so it is where
    /// its user patterns were read in part from a damaged file with nobody to ask.
    void ReleaseParams(int id, bool keep);
    /// Drops the sets that were kept after their last release. Here and below a failure to save is a warning.
    void ReleaseUnused();
    void ReleaseAll();

    const CParamsEntry& GetParamsEntry(int id) const;
    /// Null for an id that names no set.
    const CParamsEntry* FindParamsEntry(int id) const;
    CContextAnalizer& GetContext(int id) const;
    /// Null for a text type without user patterns. During training it also marks the set's file for saving.
    CCache* GetUserPatternCache(int id, bool second) const;

    /// Every grapheme that the classifiers may have to answer for some parameter set whose analyser uses the
    /// translations `translationIndex`. The pool makes every analyser with 0.
    CGridSet CollectGraphemes(int translationIndex) const;
    void PrepareSecondStage() const;

private:
    struct CContextEntry;
    struct CCacheEntry;

    const CTrainingManager& training;
    CSessionObjectsPool<CParamsEntry> paramsEntries;
    CSessionObjectsPool<CContextEntry> contextEntries;
    CSessionObjectsPool<CCacheEntry> cacheEntries;

    /// Whether the registration of the entry made all that it shares; only such an entry's id was given out.
    static bool IsComplete(const CParamsEntry& entry);
    void AcquireSharedEntries(CParamsEntry& entry);
    int AcquireContext(ITextLanguage& language);
    int AcquireCache(const std::string& path, bool isSecondSet);
    void DestroyEntry(std::unique_ptr<CParamsEntry> entry);
    void SaveUserPatterns(CCacheEntry& entry) const;
    void DestroyEntryOrWarn(int id);
};

}  // namespace Draveth
