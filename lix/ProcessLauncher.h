// The child programs LixDati and LixMod started as processes beside the running Lix.
#pragma once

#include "LixState.h"

#include <string>

#include <sys/types.h>

namespace lix {

// Starts the child programs from the folder of the running executable, in the
// current working directory, and keeps the process id of the last one to tell
// whether it still runs. A child still running when Lix ends is left running:
// nothing but its id is held, so nothing is left behind unreleased.
class ProcessLauncher : public ChildLauncher {
public:
    ProcessLauncher() = default;
    ~ProcessLauncher() override;
    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;

    bool start(const std::string& program) override;
    bool running() override;

private:
    // Collects the child if it has ended; true while it runs.
    bool reap();

    pid_t pid_ = 0;  // the child started last, 0 none
};

} // namespace lix
