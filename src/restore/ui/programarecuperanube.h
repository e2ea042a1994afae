#pragma once

namespace tenvora {

// The RecuperaNube program. Without arguments it shows its window; with
// "--codigo C" it restores that code without a window, writing the log to
// standard output. Exit status: 0 restored and the updater started, 1 the
// restore failed, 2 wrong usage, 3 restored but the updater could not be
// started.
class ProgramaRecuperaNube {
public:
    static int ejecutar(int &argc, char **argv);
};

}  // namespace tenvora
