/*
 * Reads, lists, filters, saves and deletes properties in the inmuebles table, together with their
 * administration row and the further owners in personas_inmueble. Reads go through
 * BaseDatos::recorrer with a callback per row, and inmuebleDeFila maps the shared column list
 * kColumnasInmueble by position. GuardarInmueble and EliminarInmueble work inside a Transaccion
 * and add their audit row through TDModule1::NuevaAccionHistorial before confirming, so the audit
 * row and the data change are committed together. GuardarInmueble settles the administration row
 * before writing the property, because the property row stores that row's id.
 */
#include "records/inmuebles.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/textos.h"
#include "records/busqueda.h"
#include "records/persona.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace tenvora {

namespace {

// The order here is the one inmuebleDeFila reads by index, 0 to 12. ListarInmuebles reads the
// owner's surname and name at 13 and 14 after this list, so adding a column here shifts those
// indexes too.
const QString kColumnasInmueble = QStringLiteral(
    "inmuebles.id, inmuebles.idpropietario, inmuebles.idpropietario2, inmuebles.idadministracion, inmuebles.calle, "
    "inmuebles.numero, inmuebles.piso, inmuebles.depto, inmuebles.localidad, inmuebles.cp, inmuebles.tipoinmueble, "
    "inmuebles.idclaseinmueble, inmuebles.observaciones");

// Expects a row whose first thirteen columns follow kColumnasInmueble.
TInmueble inmuebleDeFila(const QSqlQuery &q)
{
    TInmueble i;
    i.id = q.value(0).toLongLong();
    i.idpropietario1 = q.value(1).toLongLong();
    i.idpropietario2 = q.value(2).toLongLong();
    i.idadministracion = q.value(3).toLongLong();
    i.calle = q.value(4).toString();
    // The number column is read as text and parsed. A value stored with letters therefore comes
    // back as 0.
    i.numero = TInmueble::numeroDeTexto(q.value(5).toString());
    i.piso = q.value(6).toString();
    i.depto = q.value(7).toString();
    i.localidad = q.value(8).toString();
    i.cp = q.value(9).toString();
    i.tipoinmueble = q.value(10).toString();
    i.idclaseinmueble = q.value(11).toInt();
    i.observaciones = q.value(12).toString();
    return i;
}

// Supplies the named parameters for both the insert and the update of an administration, so both
// statements must use these placeholder names.
Parametros parametrosAdministracion(const TAdministracion &a)
{
    return {{QStringLiteral(":administrador"), a.administrador},
            {QStringLiteral(":direccion"), a.direccion},
            {QStringLiteral(":tel1"), a.administrador_telefono_1},
            {QStringLiteral(":tel2"), a.administrador_telefono_2},
            {QStringLiteral(":tel3"), a.administrador_telefono_3},
            {QStringLiteral(":email"), a.email},
            {QStringLiteral(":cp"), a.cp},
            {QStringLiteral(":cta"), a.cta_bancaria},
            {QStringLiteral(":encargado"), a.encargado},
            {QStringLiteral(":enc1"), a.encargado_telefono_1},
            {QStringLiteral(":enc2"), a.encargado_telefono_2},
            {QStringLiteral(":enc3"), a.encargado_telefono_3}};
}

// Inserts a new administration row from the typed data and returns the id that BaseDatos::insertar
// reports for it.
qint64 insertarAdministracion(BaseDatos &db, const TAdministracion &a)
{
    return db.insertar(
        QStringLiteral("INSERT INTO administraciones (administrador, direccion, administrador_telefono_1, "
                       "administrador_telefono_2, administrador_telefono_3, email, cp, cta_bancaria, encargado, "
                       "encargado_telefono_1, encargado_telefono_2, encargado_telefono_3) VALUES (:administrador, "
                       ":direccion, :tel1, :tel2, :tel3, :email, :cp, :cta, :encargado, :enc1, :enc2, :enc3)"),
        parametrosAdministracion(a));
}


}  // namespace

std::optional<TInmueble> ObtenerInmueble(BaseDatos &db, qint64 idinmueble)
{
    std::optional<TInmueble> inmueble;
    // The callback runs once per row. With no matching row the optional stays empty; with several,
    // the last one read would be kept.
    db.recorrer(QStringLiteral("SELECT ") + kColumnasInmueble + QStringLiteral(" FROM inmuebles WHERE id = :id"),
                {{QStringLiteral(":id"), idinmueble}}, [&](const QSqlQuery &q) { inmueble = inmuebleDeFila(q); });
    return inmueble;
}

std::optional<TAdministracion> ObtenerAdministracion(BaseDatos &db, qint64 idadministracion)
{
    std::optional<TAdministracion> administracion;
    db.recorrer(QStringLiteral("SELECT id, administrador, direccion, administrador_telefono_1, "
                               "administrador_telefono_2, administrador_telefono_3, email, cp, cta_bancaria, "
                               "encargado, encargado_telefono_1, encargado_telefono_2, encargado_telefono_3 "
                               "FROM administraciones WHERE id = :id"),
                {{QStringLiteral(":id"), idadministracion}}, [&](const QSqlQuery &q) {
                    // emplace builds a fresh TAdministracion for each row, so no field carries
                    // over from an earlier row.
                    TAdministracion &a = administracion.emplace();
                    a.id = q.value(0).toLongLong();
                    a.administrador = q.value(1).toString();
                    a.direccion = q.value(2).toString();
                    a.administrador_telefono_1 = q.value(3).toString();
                    a.administrador_telefono_2 = q.value(4).toString();
                    a.administrador_telefono_3 = q.value(5).toString();
                    a.email = q.value(6).toString();
                    a.cp = q.value(7).toString();
                    a.cta_bancaria = q.value(8).toString();
                    a.encargado = q.value(9).toString();
                    a.encargado_telefono_1 = q.value(10).toString();
                    a.encargado_telefono_2 = q.value(11).toString();
                    a.encargado_telefono_3 = q.value(12).toString();
                });
    return administracion;
}

QList<qint64> ObtenerPropietariosInmueble(BaseDatos &db, qint64 idinmueble)
{
    QList<qint64> ids;
    // Ordering by the link rows' own id returns the owners in the order their links were inserted.
    db.recorrer(QStringLiteral("SELECT idpersona FROM personas_inmueble WHERE idinmueble = :id ORDER BY id"),
                {{QStringLiteral(":id"), idinmueble}}, [&](const QSqlQuery &q) { ids << q.value(0).toLongLong(); });
    return ids;
}

std::vector<FilaInmueble> ListarInmuebles(BaseDatos &db)
{
    std::vector<FilaInmueble> filas;
    // The LEFT JOIN keeps properties whose first owner row is missing. For those, surname and name
    // read as empty strings.
    db.recorrer(QStringLiteral("SELECT ") + kColumnasInmueble +
                    QStringLiteral(", personas.apellido, personas.nombre FROM inmuebles "
                                   "LEFT JOIN personas ON personas.id = inmuebles.idpropietario "
                                   "ORDER BY inmuebles.id"),
                {}, [&](const QSqlQuery &q) {
                    FilaInmueble fila;
                    fila.inmueble = inmuebleDeFila(q);
                    // A TPersona is filled only to reuse its surname-and-name formatting with the
                    // ", " separator.
                    TPersona propietario;
                    propietario.apellido = q.value(13).toString();
                    propietario.nombre = q.value(14).toString();
                    fila.propietario = propietario.getApellidoNombre(QStringLiteral(", "));
                    // A result of just "," is treated as having no owner and cleared, so the
                    // picker shows an empty owner column.
                    if (fila.propietario == QLatin1String(","))
                        fila.propietario.clear();
                    filas.push_back(std::move(fila));
                });
    // The query already orders by id, and stable_sort keeps that id order among properties with
    // the same street and number. Numbers compare as integers: "Mitre 2" sorts before "Mitre 10",
    // which a text comparison would reverse.
    std::stable_sort(filas.begin(), filas.end(), [](const FilaInmueble &a, const FilaInmueble &b) {
        const QString calleA = TextoComparable(a.inmueble.calle.trimmed());
        const QString calleB = TextoComparable(b.inmueble.calle.trimmed());
        if (calleA != calleB)
            return calleA < calleB;
        return a.inmueble.numero < b.inmueble.numero;
    });
    return filas;
}

bool InmuebleCoincide(const FilaInmueble &fila, const QString &filtro)
{
    // The address, the town and the owner are joined by blanks into one text for CoincideFiltro. A
    // filter word can therefore match in any of the three.
    return CoincideFiltro(QStringList{fila.inmueble.getDireccionCompleta(), fila.inmueble.localidad, fila.propietario}
                              .join(QLatin1Char(' ')),
                          filtro);
}

void GuardarInmueble(TDModule1 &modulo, TInmueble &inmueble, TAdministracion &administracion,
                     const QList<qint64> &propietariosAdicionales)
{
    BaseDatos &db = modulo.db();
    // These copies let the catch hand the caller back its objects unchanged. Without them, the ids
    // set below would remain in the objects after the rows were rolled back.
    const TInmueble inmuebleAnterior = inmueble;
    const TAdministracion administracionAnterior = administracion;
    try {
        Transaccion transaccion(db);
        // Any id of 0 or below counts as a new property.
        const bool alta = inmueble.id <= 0;
        // An old property may have no administration row (id 0, or a row
        // deleted by hand): updating nothing would lose what was typed.
        const bool sinAdministracion =
            alta || inmueble.idadministracion <= 0 ||
            db.valor(QStringLiteral("SELECT COUNT(*) FROM administraciones WHERE id = :id"),
                     {{QStringLiteral(":id"), inmueble.idadministracion}})
                    .toLongLong() == 0;
        // Because || stops at the first true, the COUNT query only runs for an existing property
        // with a positive administration id. When a row is inserted, its id goes into both objects
        // so the property row written below links to it.
        if (sinAdministracion) {
            administracion.id = insertarAdministracion(db, administracion);
            inmueble.idadministracion = administracion.id;
        } else {
            // The existing administration keeps its id. Its contents are rewritten further down,
            // in the update branch only.
            administracion.id = inmueble.idadministracion;
        }

        // Built once: the insert uses these parameters as they are, and the update adds :id to a
        // copy.
        const Parametros parametros{{QStringLiteral(":idpropietario"), inmueble.idpropietario1},
                                    {QStringLiteral(":idpropietario2"), inmueble.idpropietario2},
                                    {QStringLiteral(":idadministracion"), inmueble.idadministracion},
                                    {QStringLiteral(":calle"), inmueble.calle},
                                    {QStringLiteral(":numero"), inmueble.numero},
                                    {QStringLiteral(":piso"), inmueble.piso},
                                    {QStringLiteral(":depto"), inmueble.depto},
                                    {QStringLiteral(":localidad"), inmueble.localidad},
                                    {QStringLiteral(":cp"), inmueble.cp},
                                    {QStringLiteral(":tipoinmueble"), inmueble.tipoinmueble},
                                    {QStringLiteral(":idclaseinmueble"), inmueble.idclaseinmueble},
                                    {QStringLiteral(":observaciones"), inmueble.observaciones}};
        if (alta) {
            // The new id is stored back into inmueble before the owner links below use it.
            inmueble.id = db.insertar(
                QStringLiteral("INSERT INTO inmuebles (idpropietario, idpropietario2, idadministracion, calle, numero, "
                               "piso, depto, localidad, cp, tipoinmueble, idclaseinmueble, observaciones) VALUES "
                               "(:idpropietario, :idpropietario2, :idadministracion, :calle, :numero, :piso, :depto, "
                               ":localidad, :cp, :tipoinmueble, :idclaseinmueble, :observaciones)"),
                parametros);
        } else {
            Parametros conId = parametros;
            conId.emplace_back(QStringLiteral(":id"), inmueble.id);
            db.ejecutar(QStringLiteral("UPDATE inmuebles SET idpropietario = :idpropietario, idpropietario2 = "
                                       ":idpropietario2, idadministracion = :idadministracion, calle = :calle, numero "
                                       "= :numero, piso = :piso, depto = :depto, localidad = :localidad, cp = :cp, "
                                       "tipoinmueble = :tipoinmueble, idclaseinmueble = :idclaseinmueble, "
                                       "observaciones = :observaciones WHERE id = :id"),
                        conId);
            // An administration that was just inserted for an existing property already holds the
            // typed data, so updating it again would be redundant.
            if (!sinAdministracion) {
                Parametros admin = parametrosAdministracion(administracion);
                admin.emplace_back(QStringLiteral(":id"), administracion.id);
                db.ejecutar(QStringLiteral("UPDATE administraciones SET administrador = :administrador, direccion = "
                                           ":direccion, administrador_telefono_1 = :tel1, administrador_telefono_2 = "
                                           ":tel2, administrador_telefono_3 = :tel3, email = :email, cp = :cp, "
                                           "cta_bancaria = :cta, encargado = :encargado, encargado_telefono_1 = "
                                           ":enc1, encargado_telefono_2 = :enc2, encargado_telefono_3 = :enc3 "
                                           "WHERE id = :id"),
                            admin);
            }
        }

        // Further owners are replaced as a whole: every old link is deleted and each entry of the
        // list is inserted again, duplicates included. An empty list therefore removes every
        // further owner.
        db.ejecutar(QStringLiteral("DELETE FROM personas_inmueble WHERE idinmueble = :id"),
                    {{QStringLiteral(":id"), inmueble.id}});
        for (const qint64 idpersona : propietariosAdicionales) {
            db.insertar(QStringLiteral("INSERT INTO personas_inmueble (idpersona, idinmueble) VALUES (:idpersona, "
                                       ":idinmueble)"),
                        {{QStringLiteral(":idpersona"), idpersona}, {QStringLiteral(":idinmueble"), inmueble.id}});
        }
        // For example, a new property 15 at "Mitre 120" with no floor or unit logs "Alta Inmueble.
        // ID=15 , Mitre 120", since getDireccionCompleta trims the trailing blanks.
        modulo.NuevaAccionHistorial((alta ? QStringLiteral("Alta Inmueble. ID=") : QStringLiteral("Modificacion Inmueble. ID=")) +
                                    QString::number(inmueble.id) + QStringLiteral(" , ") +
                                    inmueble.getDireccionCompleta());
        // Confirming last means the audit row and the property's rows are committed together or
        // not at all.
        transaccion.confirmar();
    } catch (...) {
        // Restores the caller's objects, including any ids assigned above, and rethrows the same
        // exception.
        inmueble = inmuebleAnterior;
        administracion = administracionAnterior;
        throw;
    }
}

void FijarClaseInmueble(BaseDatos &db, qint64 idinmueble, int idclaseinmueble)
{
    // No existence check is made; an unknown id updates no row.
    db.ejecutar(QStringLiteral("UPDATE inmuebles SET idclaseinmueble = :clase WHERE id = :id"),
                {{QStringLiteral(":clase"), idclaseinmueble}, {QStringLiteral(":id"), idinmueble}});
}

QString BloqueoBorrarInmueble(BaseDatos &db, qint64 idinmueble)
{
    // Only contracts block the deletion; further owners and the administration row are not counted
    // here.
    const qint64 contratos = db.valor(QStringLiteral("SELECT COUNT(*) FROM contratos WHERE idinmueble = :id"),
                                      {{QStringLiteral(":id"), idinmueble}})
                                 .toLongLong();
    return contratos > 0 ? kInmuebleEnContratos : QString();
}

bool EliminarInmueble(TDModule1 &modulo, Avisador &avisador, qint64 idinmueble)
{
    // The question comes before the check, so the user is asked even for a property that turns out
    // to be blocked.
    if (!avisador.preguntar(kPreguntaEliminarInmueble))
        return false;
    BaseDatos &db = modulo.db();
    const QString bloqueo = BloqueoBorrarInmueble(db, idinmueble);
    if (!bloqueo.isEmpty()) {
        avisador.advertir(bloqueo);
        return false;
    }
    // The row is read only to put its address into the audit text. A row that is already gone
    // returns false with nothing written.
    const std::optional<TInmueble> inmueble = ObtenerInmueble(db, idinmueble);
    if (!inmueble)
        return false;
    Transaccion transaccion(db);
    // This statement deletes only the inmuebles row.
    db.ejecutar(QStringLiteral("DELETE FROM inmuebles WHERE id = :id"), {{QStringLiteral(":id"), idinmueble}});
    modulo.NuevaAccionHistorial(QStringLiteral("Borrar Inmueble. ID=") + QString::number(idinmueble) +
                                QStringLiteral(" , ") + inmueble->getDireccionCompleta());
    transaccion.confirmar();
    return true;
}

QUrl UrlMapaInmueble(const TInmueble &inmueble, const QString &provincia, const QString &pais)
{
    // A blank street gives an empty URL, even when the number or the town are filled in.
    if (inmueble.calle.trimmed().isEmpty())
        return {};
    // A number of 0, which is also what a number typed with letters becomes, is left out of the
    // map address.
    const QString numero = inmueble.numero != 0 ? QString::number(inmueble.numero) : QString();
    const QString direccion = DireccionParaMapa(inmueble.calle, numero, inmueble.localidad, provincia, pais);
    // Every reserved character is escaped so that "&", "+" or "#" in a street
    // name stay part of the address.
    return QUrl::fromEncoded(QByteArrayLiteral("https://www.google.com/maps/search/?api=1&query=") +
                                 QUrl::toPercentEncoding(direccion),
                             QUrl::StrictMode);
}

}  // namespace tenvora
