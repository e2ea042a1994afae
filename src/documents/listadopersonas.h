#pragma once

#include "documents/reportelistado.h"

#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tenvora {

class BaseDatos;

// One line of a person listing.
struct PersonaListada {
    qint64 id = 0;
    QString apellido;   // "Apellido, Nombre"
    QString telefonos;  // the three telephones joined by three blanks, trimmed
    QString email;
    QString direccion;
};

// "Listados" > "Propietarios", "Inquilinos" or "Garantes": the people of one
// kind (1 owner, 2 tenant, 3 guarantor) by surname, all of them or only the
// active ones.
class ListadoPersonas {
public:
    // activos: the active ids of that kind for "Activos", nothing for "Todos".
    static ListadoPersonas cargar(BaseDatos &db, int idtipopersona, const std::optional<QSet<qint64>> &activos);

    const std::vector<PersonaListada> &personas() const { return m_personas; }
    bool vacio() const { return m_personas.empty(); }
    // "Listado de: Propietarios".
    QString titulo() const;

    std::unique_ptr<ReporteListado> informe(EncabezadoInforme encabezado) const;
    TablaLista tabla() const;

private:
    int m_tipo = 0;
    std::vector<PersonaListada> m_personas;
};

// "Propietarios", "Inquilinos", "Garantes"; empty for any other kind.
QString TituloTipoPersonas(int idtipopersona);

}  // namespace tenvora
