#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tenvora {

// The start-up checks that run once after the main window has been painted,
// in a fixed order. Each subsystem plugs its check in at its own position;
// nothing runs when start-up was abandoned, and a check that sets the abort
// flag stops the ones after it.
class ChequeosDiferidos {
public:
    // Positions in the fixed order; room is left between them.
    enum Orden : int {
        Bienvenida = 5,
        MensajesInformativos = 10,
        AvisoLey27551 = 20,
        AvisoIndexacion = 30,
        AjusteFrecuenciaIndexacion = 40,
        AlarmaFinContrato = 50,
        RecordatoriosGlobales = 60,
        EmailsMasivos = 70,
        Backup = 80,
        ContratosSinProximaCuota = 90,
        AvisoIndexacionPendiente = 100,
    };

    using Accion = std::function<void()>;

    // Adds a check; checks of the same position run in the order added.
    void agregar(int orden, const QString &nombre, Accion accion);
    bool contiene(const QString &nombre) const;
    QStringList nombres() const;  // in running order

    // Runs every check once; later calls do nothing. abortado is asked before
    // each check. Returns the names of the checks that ran.
    QStringList ejecutar(const std::function<bool()> &abortado);
    bool ejecutados() const { return m_ejecutados; }

private:
    struct Chequeo {
        int orden;
        QString nombre;
        Accion accion;
    };
    std::vector<Chequeo> ordenados() const;

    std::vector<Chequeo> m_chequeos;
    bool m_ejecutados = false;
};

}  // namespace tenvora
