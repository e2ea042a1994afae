#pragma once

#include <QDialog>

#include <functional>

namespace tenvora {

// How a screen runs the modal windows it opens: QDialog::exec unless the
// caller (the main window's session, a test) says otherwise.
using EjecutarDialogo = std::function<int(QDialog &)>;

inline int ejecutarDialogo(const EjecutarDialogo &ejecutar, QDialog &dialogo)
{
    return ejecutar ? ejecutar(dialogo) : dialogo.exec();
}

}  // namespace tenvora
