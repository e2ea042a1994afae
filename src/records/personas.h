#pragma once

#include "records/campopersonalizado.h"
#include "records/persona.h"

#include <QString>

#include <vector>

namespace tenvora {

class Avisador;
class BaseDatos;
class TDModule1;

// The register of people: loading, saving and deleting owners, tenants and
// guarantors and their custom field values. Every save and delete runs in
// one transaction, audit row included.

// The person with that id, with the custom values and their field labels;
// empty when idpersona <= 0 or there is no such row.
std::optional<TPersona> ObtenerPersona(BaseDatos &db, qint64 idpersona);
bool ExistePersona(BaseDatos &db, const QString &dni);
// Every person of one kind (all kinds when idtipopersona <= 0), by surname
// and name without regard to case or accents, without custom values.
std::vector<TPersona> ListarPersonas(BaseDatos &db, int idtipopersona);
// True when every blank-separated word of filtro occurs, without regard to
// case or accents, in the person's name, surname, document or CUIT.
bool PersonaCoincide(const TPersona &persona, const QString &filtro);

// The custom fields shown for one kind of person: those of every person
// (0) and those of that kind, in that order; every field when idtipopersona < 0.
std::vector<TCampoPersonalizado> ObtenerCamposPersonalizados(BaseDatos &db, int idtipopersona);
// A new field (id 0) stores its label, kind and variable; an existing one
// only its label and variable. Returns the field's id.
qint64 GuardarCampoPersonalizado(BaseDatos &db, TCampoPersonalizado &campo);
// Removes the field; the values people have for it are no longer read and go
// when each person is next saved.
void BorrarCampoPersonalizado(BaseDatos &db, qint64 idcampo);

// Writes the person: a new one (id <= 0) is inserted and gets its id, an
// existing one is updated; its custom values are replaced whole by
// persona.camposPersonalizados (one row per field, empty ones included) and
// the audit row "Alta Persona. ID=..." or "Modificacion Persona. ID=..." is
// added, all in one transaction. Raises ErrorSql, leaving nothing written.
void GuardarPersona(TDModule1 &modulo, TPersona &persona);
void FijarCondicionIVA(BaseDatos &db, qint64 idpersona, const QString &condicion);

// Why the person cannot be deleted, as the message to show; empty when
// nothing refers to it. Contracts (tenants, second tenants, guarantors) are
// looked at first, then properties (first, second and further owners).
QString BloqueoBorrarPersona(BaseDatos &db, qint64 idpersona);
// Asks, checks and deletes: the row, its custom values and the audit row
// "Borrar Propietario/Inquilino/Garante. ID=...". True when deleted.
bool EliminarPersona(TDModule1 &modulo, Avisador &avisador, qint64 idpersona);

inline const QString kPreguntaEliminarPersona = QStringLiteral(
    "¿Desea eliminar la persona?\r\rIMPORTANTE: Si elimina la persona no podrá recuperar esta información en el futuro.");
inline const QString kPersonaEnContratos =
    QStringLiteral("No se puede borrar, existen contratos que tienen esta persona asignada.");

}  // namespace tenvora
