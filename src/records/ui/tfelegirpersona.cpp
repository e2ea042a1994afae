/*
 * Person picker built on TFSelectorRegistro and limited to one kind of person. It lists people
 * from ListarPersonas for that kind, showing name, document, CUIT, phone and address. Rows are
 * filtered with PersonaCoincide, and "Nuevo..." opens the person editor for that kind. "Nuevo..."
 * is offered only when a kind above 0 is given. As in the property picker, the row number indexes
 * both m_personas and the base's rows.
 */
#include "records/ui/tfelegirpersona.h"

#include "core/dmodule1.h"
#include "records/personas.h"
#include "records/ui/tfpersona.h"

#include <QLineEdit>

namespace tenvora {

namespace {

// Builds the title from the kind's name; for example, a kind named "Propietario" gives
// "Seleccionar Propietario". When nombreTipo gives no name, the title falls back to "Seleccionar
// Persona".
QString tituloSelector(int idtipopersona)
{
    const QString tipo = TPersona::nombreTipo(idtipopersona);
    return tipo.isEmpty() ? QStringLiteral("Seleccionar Persona") : QStringLiteral("Seleccionar ") + tipo;
}

}  // namespace

TFElegirPersona::TFElegirPersona(TDModule1 &modulo, int idtipopersona, QWidget *padre)
    : TFSelectorRegistro(padre, tituloSelector(idtipopersona),
                         {QStringLiteral("Apellido y Nombre"), QStringLiteral("Tipo / Nro Doc"),
                          QStringLiteral("CUIT / CUIL"), QStringLiteral("Teléfono"), QStringLiteral("Dirección")},
                         idtipopersona > 0),
      m_modulo(modulo),
      m_tipo(idtipopersona)
{
    setObjectName(QStringLiteral("TFElegirPersona"));
    buscador()->setPlaceholderText(QStringLiteral("Apellido, nombre, documento o CUIT"));
    recargar();
}

void TFElegirPersona::recargar()
{
    m_personas = ListarPersonas(m_modulo.db(), m_tipo);
    std::vector<std::pair<qint64, QStringList>> filas;
    filas.reserve(m_personas.size());
    for (const TPersona &p : m_personas)
        filas.emplace_back(p.id, QStringList{p.getApellidoNombre(QStringLiteral(", ")), p.dni, p.cuit, p.telefono_1,
                                             p.direccion});
    cargarFilas(filas);
}

bool TFElegirPersona::coincide(int fila, const QString &filtro) const
{
    // Rows outside m_personas never match; the check comes before the cast and the index.
    return fila >= 0 && fila < static_cast<int>(m_personas.size()) &&
           PersonaCoincide(m_personas[static_cast<size_t>(fila)], filtro);
}

std::optional<qint64> TFElegirPersona::crearNuevo()
{
    qint64 id = 0;
    // The new person is created with the picker's kind, and the id comes back only when the editor
    // is accepted.
    if (!TFPersona::editar(this, m_modulo, EditorPersona::Modo::Alta, m_tipo, 0, &id))
        return std::nullopt;
    return id;
}

std::optional<qint64> TFElegirPersona::elegir(QWidget *padre, TDModule1 &modulo, int idtipopersona)
{
    TFElegirPersona ventana(modulo, idtipopersona, padre);
    return ventana.ejecutar();
}

}  // namespace tenvora
