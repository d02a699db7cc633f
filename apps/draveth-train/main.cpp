/*
 * Starts the trainer. Command.Parse fills in the options that the later steps use; then come the
 * display check, the user patterns file and the Qt application, and a failure in one ends the
 * process with status 1 before the next begins. At the end editPatterns chooses between the edit
 * command and an ordinary read.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <cerrno>
#include <cstdio>

#include "client/command/Heap.h"
#include "client/command/ReadCommand.h"
#include "client/command/StandardStreams.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Text.h"
#include "training/EditCommand.h"
#include "training/TrainingDialogs.h"

namespace {

/// A new patterns file starts empty. What stops it being made, or the name being looked up, is said with its reason.
void CreateIfMissing(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        return;
    // ENOENT alone shows that the file is missing. After any other failure it may well exist, so
    // the reason is reported instead.
    if (errno != ENOENT)
        Cvx::GenCheckLastError(path, "open");
    // Without O_TRUNC or O_EXCL, a file that another process makes after the stat is opened with
    // its contents kept.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0)
        Cvx::GenCheckLastError(path, "create");
    close(file);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Draveth::Client;
    ReserveStandardStreams();
    PrepareHeap();
    CCommandLine command;
    if (const auto status = command.Parse(argc, argv, CCommandLine::Program::Trainer))
        return *status;
    if (!Draveth::HasDisplay()) {
        std::fprintf(stderr, "%s: %s\n", command.programName.c_str(),
                     Cvx::CMessage("MSG_DV_NO_DISPLAY").Text().c_str());
        return 1;
    }
    try {
        CreateIfMissing(command.options.userPatterns);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", command.programName.c_str(), Cvx::ForTerminal(error.what()).c_str());
        return 1;
    }
    QApplication application(argc, argv);
    // Declared after the application, so it is destroyed first, and lives until the command has
    // returned.
    const Draveth::CTrainingDialogs dialogs;
    return command.editPatterns ? Draveth::RunEditCommand(command) : RunReadCommand(command);
}
