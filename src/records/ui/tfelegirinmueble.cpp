/*
 * Property picker built on TFSelectorRegistro. It lists properties from ListarInmuebles with
 * address, locality, owner and type, and can leave out one property named in the options. Rows are
 * filtered with InmuebleCoincide, and "Nuevo..." creates a property in the property editor.
 * recargar keeps m_filas and the rows given to the base in the same order, so one row number
 * indexes both.
 */
#include "records/ui/tfelegirinmueble.h"

#include "core/dmodule1.h"
#include "records/ui/tfinmueble.h"

#include <QLineEdit>

#include <algorithm>

namespace tenvora {

TFElegirInmueble::TFElegirInmueble(TDModule1 &modulo, QWidget *padre, Opciones opciones)
    : TFSelectorRegistro(padre, QStringLiteral("Seleccionar Inmueble"),
                         {QStringLiteral("Dirección"), QStringLiteral("Localidad"), QStringLiteral("Propietario"),
                          QStringLiteral("Tipo Inmueble")},
                         opciones.permitirNuevo),
      m_modulo(modulo),
      m_opciones(opciones)
{
    setObjectName(QStringLiteral("TFElegirInmueble"));
    buscador()->setPlaceholderText(QStringLiteral("Calle, número, localidad o propietario"));
    // Loads the rows in the constructor so they exist before ejecutar shows the window.
    recargar();
}

void TFElegirInmueble::recargar()
{
    m_filas = ListarInmuebles(m_modulo.db());
    // The excluded row is dropped before the display rows are built, so both lists stay aligned.
    std::erase_if(m_filas, [this](const FilaInmueble &f) { return f.inmueble.id == m_opciones.excluir; });
    std::vector<std::pair<qint64, QStringList>> filas;
    filas.reserve(m_filas.size());
    for (const FilaInmueble &f : m_filas)
        filas.emplace_back(f.inmueble.id, QStringList{f.inmueble.getDireccionCompleta(), f.inmueble.localidad,
                                                      f.propietario, f.inmueble.tipoinmueble});
    cargarFilas(filas);
}

bool TFElegirInmueble::coincide(int fila, const QString &filtro) const
{
    // The bounds check comes before the size_t cast, so an out-of-range row never matches instead
    // of indexing past the end.
    return fila >= 0 && fila < static_cast<int>(m_filas.size()) &&
           InmuebleCoincide(m_filas[static_cast<size_t>(fila)], filtro);
}

std::optional<qint64> TFElegirInmueble::crearNuevo()
{
    qint64 id = 0;
    // Opens the property editor in Alta mode with id 0. The new id comes back through the pointer
    // only if the editor is accepted; otherwise nothing is chosen.
    if (!TFInmueble::editar(this, m_modulo, EditorInmueble::Modo::Alta, 0, &id))
        return std::nullopt;
    return id;
}

std::optional<qint64> TFElegirInmueble::elegir(QWidget *padre, TDModule1 &modulo, Opciones opciones)
{
    TFElegirInmueble ventana(modulo, padre, opciones);
    return ventana.ejecutar();
}

}  // namespace tenvora
