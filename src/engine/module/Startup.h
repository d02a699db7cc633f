#pragma once

#include <string>

#include "engine/module/InitList.h"

namespace Draveth {

/// What lives as long as a session.
CInitList& SessionInitList();

/// The folder of the file that holds the engine, without links.
std::string GetModuleFolder();

// Each makes a client object creatable by name, and is defined beside its class.
void RegisterSessionClass();
void RegisterInfoClass();
void RegisterSetupClass();

}  // namespace Draveth
