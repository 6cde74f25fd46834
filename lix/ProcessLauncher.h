// The child programs LixDati and LixMod started as processes beside the running Lix.
#pragma once

#include "LixState.h"

#include <string>

class QProcess;

namespace lix {

// Starts the child programs from the folder of the running executable, in the
// current working directory, and keeps the process of the last one to tell
// whether it still runs. A child still running when Lix ends is left running.
class ProcessLauncher : public ChildLauncher {
public:
    ProcessLauncher();
    ~ProcessLauncher() override;
    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;

    bool start(const std::string& program) override;
    bool running() override;

private:
    QProcess* process_ = nullptr;
};

} // namespace lix
