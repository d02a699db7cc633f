/*
 * Runs the pattern editor over one stored file and turns the outcome into an exit status. The file
 * is read into an archive, loaded into a pattern object, edited, and written back through a second
 * archive. A standard exception on the way becomes a message on stderr and status 1.
 */
#include "training/EditCommand.h"

#include <draveth/UserPattern.h>

#include <cstdio>

#include "classify/user/PatternFileAccess.h"
#include "client/Reader.h"
#include "engine/params/UserPatternsFile.h"
#include "platform/corvix/Archive.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/Text.h"

namespace Draveth {

int RunEditCommand(const Client::CCommandLine& command) {
    try {
        // A reader starts the engine, whose tables the editor needs; it does not touch the file.
        Client::CReadOptions options = command.options;
        options.userPatterns.clear();
        Client::CReader engine(options);
        const auto patterns = Cvx::CreateObject<IUserPattern>(UserPatternClassName);
        const std::string& path = command.options.userPatterns;
        CPatternFileState state;
        Cvx::CArchive stored = ReadPatternFile(path, state);
        CPatternFileHold hold;
        // The hold takes the state that ReadPatternFile filled in, so it has to follow the read.
        hold.Take(path, state);
        if (stored.Remaining() > 0)
            patterns->Serialize(stored);
        // The tests run left to right, so MaySaveOver is asked only about an accepted edit that
        // modified something. A no from any of them skips the save and still answers 0.
        if (patterns->Edit(nullptr, "", 0) && patterns->IsModified() && MaySaveOver(*patterns, path)) {
            Cvx::CArchive archive = Cvx::CArchive::ForStoring(path);
            patterns->Serialize(archive);
            archive.SaveToFile(path);
        }
        engine.Close();
        return 0;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "%s: %s\n", command.programName.c_str(), Cvx::ForTerminal(exception.what()).c_str());
        return 1;
    }
}

}  // namespace Draveth
