#pragma once

#include "records/inmuebles.h"
#include "records/ui/tfselectorregistro.h"

#include <optional>
#include <vector>

namespace tenvora {

class TDModule1;

// How the property picker is offered.
struct OpcionesTFElegirInmueble {
    qint64 excluir = 0;        // a property not to offer (the one being edited)
    bool permitirNuevo = true;
};

// Picks a property, with "Nuevo..." to create one in the property editor.
class TFElegirInmueble : public TFSelectorRegistro {
    Q_OBJECT
public:
    using Opciones = OpcionesTFElegirInmueble;

    TFElegirInmueble(TDModule1 &modulo, QWidget *padre = nullptr, Opciones opciones = {});

    const std::vector<FilaInmueble> &inmuebles() const { return m_filas; }

    // Shows the picker; the chosen property's id, or nothing when cancelled.
    static std::optional<qint64> elegir(QWidget *padre, TDModule1 &modulo, Opciones opciones = {});

protected:
    bool coincide(int fila, const QString &filtro) const override;
    std::optional<qint64> crearNuevo() override;
    void recargar() override;

private:
    TDModule1 &m_modulo;
    Opciones m_opciones;
    std::vector<FilaInmueble> m_filas;
};

}  // namespace tenvora
