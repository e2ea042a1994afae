/*
 * Builds the sets of active records in two queries: one over the active contracts, which collects
 * their ids and the property, tenant and guarantor ids they point to, and one over those
 * contracts' properties, which collects their owners. Zero ids are dropped, so an empty slot never
 * counts as a record.
 */
#include "shell/actividadregistros.h"

#include "core/basedatos.h"

namespace tenvora {

namespace {

// Both queries share this condition, so the sub-select matches the first query's contracts. NULL
// and '' both count as no rescission. Dates are compared as text, so :hoy and the columns must be
// in the same yyyymmdd form.
const QString kContratoActivo = QStringLiteral(
    "fecha_vencimiento >= :hoy AND (fecha_resicion IS NULL OR fecha_resicion = '' OR fecha_resicion >= :hoy)");

void agregarNoCero(QSet<qint64> &conjunto, const QVariant &valor)
{
    const qint64 id = valor.toLongLong();
    if (id != 0)
        conjunto.insert(id);
}

}  // namespace

ActividadRegistros ActividadRegistros::Cargar(BaseDatos &db, const QString &hoy)
{
    ActividadRegistros a;
    const Parametros p{{QStringLiteral(":hoy"), hoy}};
    db.recorrer(QStringLiteral("SELECT id, idinmueble, idinquilino, idinquilino2, idgarante1, idgarante2, idgarante3 "
                               "FROM contratos WHERE ") + kContratoActivo,
                p, [&a](const QSqlQuery &q) {
                    a.contratos.insert(q.value(0).toLongLong());
                    agregarNoCero(a.inmuebles, q.value(1));
                    agregarNoCero(a.inquilinos, q.value(2));
                    agregarNoCero(a.inquilinos, q.value(3));
                    // Columns 4 to 6 are the three guarantor slots, all merged into one set.
                    for (int c = 4; c <= 6; ++c)
                        agregarNoCero(a.garantes, q.value(c));
                });
    db.recorrer(QStringLiteral("SELECT idpropietario, idpropietario2 FROM inmuebles WHERE id IN "
                               "(SELECT idinmueble FROM contratos WHERE ") + kContratoActivo + QStringLiteral(")"),
                p, [&a](const QSqlQuery &q) {
                    agregarNoCero(a.propietarios, q.value(0));
                    agregarNoCero(a.propietarios, q.value(1));
                });
    return a;
}

}  // namespace tenvora
