#pragma once

#include "records/administracion.h"
#include "records/inmueble.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <vector>

namespace tenvora {

class Avisador;
class BaseDatos;
class TDModule1;

// The register of properties: loading, saving and deleting a property with
// its administration and further owners.

// The property or administration with that id; empty when there is no such row.
std::optional<TInmueble> ObtenerInmueble(BaseDatos &db, qint64 idinmueble);
std::optional<TAdministracion> ObtenerAdministracion(BaseDatos &db, qint64 idadministracion);
// The further owners (personas_inmueble), in the order they were added.
QList<qint64> ObtenerPropietariosInmueble(BaseDatos &db, qint64 idinmueble);

// One line of the property picker: the property and its first owner's name
// (surname, name).
struct FilaInmueble {
    TInmueble inmueble;
    QString propietario;
};
// Every property, by street (without regard to case or accents) and number.
std::vector<FilaInmueble> ListarInmuebles(BaseDatos &db);
// Every blank-separated word of filtro occurs, without regard to case or
// accents, in the address, the town or the owner.
bool InmuebleCoincide(const FilaInmueble &fila, const QString &filtro);

// Writes the property, its administration and its further owners in one
// transaction with the audit row "Alta Inmueble. ID=..." or "Modificacion
// Inmueble. ID=...". A new property (id <= 0) first gets a new
// administration; an existing one without an administration row gets one
// too, so the administrator's data are never dropped. Ids are filled in.
// Raises ErrorSql, leaving nothing written.
void GuardarInmueble(TDModule1 &modulo, TInmueble &inmueble, TAdministracion &administracion,
                     const QList<qint64> &propietariosAdicionales);
void FijarClaseInmueble(BaseDatos &db, qint64 idinmueble, int idclaseinmueble);

// The message when a contract refers to the property; empty otherwise.
QString BloqueoBorrarInmueble(BaseDatos &db, qint64 idinmueble);
// Asks, checks and deletes the property row with its audit row "Borrar
// Inmueble. ID=...". True when deleted.
bool EliminarInmueble(TDModule1 &modulo, Avisador &avisador, qint64 idinmueble);

// The map page of the property's address (calle, numero, localidad and the
// office's province and country); an empty URL when the street is blank.
QUrl UrlMapaInmueble(const TInmueble &inmueble, const QString &provincia, const QString &pais);

inline const QString kPreguntaEliminarInmueble = QStringLiteral(
    "¿Desea eliminar el inmueble?\r\rIMPORTANTE: Si elimina el inmueble no podrá recuperar esta información en el futuro.");
inline const QString kInmuebleEnContratos =
    QStringLiteral("No se puede borrar, existen contratos que tienen este inmueble asignado.");

}  // namespace tenvora
