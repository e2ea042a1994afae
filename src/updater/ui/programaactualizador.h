#pragma once

namespace tenvora {

// The TenvoraDBUpdater program: updates the office's tenvora.db and ends.
// Every log line and message goes to standard error; message boxes appear
// only where there is a display, so a run without one never waits. A silent
// run that succeeds needs no display at all.
class ProgramaActualizador {
public:
    static int ejecutar(int &argc, char **argv);
};

}  // namespace tenvora
