/*
 * Builds the printed list of persons of one type (owners, tenants or guarantors). cargar reads
 * every person of that type in surname order, optionally keeping only the ids in a given set, and
 * stores name, phones, email and address. informe and tabla render those four fields as a report
 * and as a flat table.
 */
#include "documents/listadopersonas.h"

#include "core/basedatos.h"
#include "documents/listadotabular.h"
#include "records/persona.h"

namespace tenvora {

QString TituloTipoPersonas(int idtipopersona)
{
    switch (idtipopersona) {
    case TPersona::Propietario:
        return QStringLiteral("Propietarios");
    case TPersona::Inquilino:
        return QStringLiteral("Inquilinos");
    case TPersona::Garante:
        return QStringLiteral("Garantes");
    }
    // An unknown type gives an empty title, so titulo() returns just "Listado de: ".
    return {};
}

ListadoPersonas ListadoPersonas::cargar(BaseDatos &db, int idtipopersona, const std::optional<QSet<qint64>> &activos)
{
    ListadoPersonas listado;
    listado.m_tipo = idtipopersona;
    // An empty set means no one qualifies, and no query is run. With no set at all, every person
    // of the type is listed.
    if (activos && activos->isEmpty())
        return listado;
    const QString entre = QStringLiteral("   ");
    db.recorrer(QStringLiteral("SELECT id, apellido, nombre, telefono_1, telefono_2, telefono_3, email, direccion"
                               " FROM personas WHERE idtipopersona = :tipo ORDER BY apellido, id"),
                {{QStringLiteral(":tipo"), idtipopersona}}, [&](const QSqlQuery &q) {
                    const qint64 id = q.value(0).toLongLong();
                    if (activos && !activos->contains(id))
                        return;
                    PersonaListada p;
                    p.id = id;
                    p.apellido = ApellidoNombre(q.value(1).toString(), q.value(2).toString());
                    p.telefonos =
                        (q.value(3).toString() + entre + q.value(4).toString() + entre + q.value(5).toString()).trimmed();
                    p.email = q.value(6).toString().trimmed();
                    p.direccion = q.value(7).toString().trimmed();
                    listado.m_personas.push_back(std::move(p));
                });
    return listado;
}

QString ListadoPersonas::titulo() const
{
    return QStringLiteral("Listado de: ") + TituloTipoPersonas(m_tipo);
}

std::unique_ptr<ReporteListado> ListadoPersonas::informe(EncabezadoInforme encabezado) const
{
    // The title comes from the type that cargar stored, replacing whatever the header held.
    encabezado.titulo = titulo();
    auto listado = std::make_unique<ListadoTabular>(std::vector<ColumnaInforme>{{QStringLiteral("Nombre"), 50},
                                                                                {QStringLiteral("Dirección"), 50},
                                                                                {QStringLiteral("Teléfonos"), 55},
                                                                                {QStringLiteral("Email"), 45}});
    for (const PersonaListada &p : m_personas)
        listado->agregarFila({p.apellido, p.direccion, p.telefonos, p.email});
    return std::make_unique<ReporteListado>(std::move(listado), std::move(encabezado), tabla());
}

TablaLista ListadoPersonas::tabla() const
{
    TablaLista t = TablaLista::conTitulos({QStringLiteral("Nombre"), QStringLiteral("Dirección"), QStringLiteral("Teléfonos"),
                                    QStringLiteral("Email")});
    for (const PersonaListada &p : m_personas)
        t.filas.push_back({p.apellido, p.direccion, p.telefonos, p.email});
    return t;
}

}  // namespace tenvora
