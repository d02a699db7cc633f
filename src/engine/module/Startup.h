#pragma once

#include "engine/module/InitList.h"

namespace Draveth {

/// What lives as long as a session.
CInitList& SessionInitList();

// Each makes a client object creatable by name, and is defined beside its class.
void RegisterSessionClass();
void RegisterInfoClass();
void RegisterSetupClass();

}  // namespace Draveth
