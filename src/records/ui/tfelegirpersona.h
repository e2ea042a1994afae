#pragma once

#include "records/persona.h"
#include "records/ui/tfselectorregistro.h"

#include <optional>
#include <vector>

namespace tenvora {

class TDModule1;

// Picks a person of one kind (every kind when idtipopersona is 0), with
// "Nuevo..." to create one in the person editor.
class TFElegirPersona : public TFSelectorRegistro {
    Q_OBJECT
public:
    TFElegirPersona(TDModule1 &modulo, int idtipopersona, QWidget *padre = nullptr);

    const std::vector<TPersona> &personas() const { return m_personas; }

    // Shows the picker; the chosen person's id, or nothing when cancelled.
    static std::optional<qint64> elegir(QWidget *padre, TDModule1 &modulo, int idtipopersona);

protected:
    bool coincide(int fila, const QString &filtro) const override;
    std::optional<qint64> crearNuevo() override;
    void recargar() override;

private:
    TDModule1 &m_modulo;
    int m_tipo;
    std::vector<TPersona> m_personas;
};

}  // namespace tenvora
