#pragma once

#include "client/command/CommandLine.h"

namespace Draveth::Client {

/// Reads the images and writes their text to standard output. Whatever fails gets a line on standard error, and the
/// other pages are still read. Answers the exit status.
int RunReadCommand(const CCommandLine& command);

}  // namespace Draveth::Client
