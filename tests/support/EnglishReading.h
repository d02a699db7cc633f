#pragma once

#include "engine/session/SessionState.h"
#include "support/ClientFakes.h"

#include <draveth/Draveth.h>

namespace Draveth::Testing {

/// A session that reads English with the standard patterns and dictionaries. While it lives, its services are the
/// current ones.
class CEnglishReading {
public:
    CEnglishReading();
    ~CEnglishReading();
    CEnglishReading(const CEnglishReading&) = delete;
    CEnglishReading& operator=(const CEnglishReading&) = delete;

private:
    Cvx::CPtr<IRecognizerSession> session;
    CSessionState services;
    IFragmentServices* previous;
    CFakeBlock block;
};

}  // namespace Draveth::Testing
