#pragma once

#include "client/command/CommandLine.h"

namespace Draveth {

/// Opens the pattern editor on the command's user-patterns file, and saves the file when the user accepts changes.
/// Answers the exit status.
int RunEditCommand(const Client::CCommandLine& command);

}  // namespace Draveth
