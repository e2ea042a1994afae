/*
 * Reads, lists, saves and deletes people and their custom field values, and manages the custom
 * field definitions. One table of columns, kColumnas, drives the SELECT list, the row reader, the
 * bound parameters and the INSERT and UPDATE texts, so these four always agree. Saving and
 * deleting a person write an entry through TDModule1::NuevaAccionHistorial inside the same
 * transaction as the data. EliminarPersona asks first and then consults BloqueoBorrarPersona
 * before anything is removed.
 */
#include "records/personas.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "records/busqueda.h"
#include "records/cuit.h"

#include <QSqlQuery>

#include <algorithm>

namespace tenvora {

namespace {

// Columns of personas in the order TPersona holds them, after id and kind.
struct ColumnaPersona {
    const char *columna;
    // A pointer to the TPersona member, so one loop can read or write any text column.
    QString TPersona::*campo;
};

// The order here is the SELECT order, and personaDeFila reads columns by position, so an entry
// added here reaches every statement at once. Column apodo fills cuit.
const ColumnaPersona kColumnas[] = {
    {"nombre", &TPersona::nombre},
    {"apellido", &TPersona::apellido},
    {"dni", &TPersona::dni},
    {"apodo", &TPersona::cuit},
    {"condicion_iva", &TPersona::condicion_iva},
    {"email", &TPersona::email},
    {"fecha_cumpleanos", &TPersona::fecha_cumpleanos},
    {"telefono_1", &TPersona::telefono_1},
    {"telefono_2", &TPersona::telefono_2},
    {"telefono_3", &TPersona::telefono_3},
    {"direccion", &TPersona::direccion},
    {"cp", &TPersona::cp},
    {"ciudad", &TPersona::ciudad},
    {"provincia", &TPersona::provincia},
    {"pais", &TPersona::pais},
    {"banco", &TPersona::banco},
    {"cta_bancaria", &TPersona::cta_bancaria},
    {"notas", &TPersona::notas},
    {"contacto1", &TPersona::contacto1},
    {"contacto2", &TPersona::contacto2},
    {"contacto3", &TPersona::contacto3},
    {"contacto1_telefono", &TPersona::contacto1_telefono},
    {"contacto2_telefono", &TPersona::contacto2_telefono},
    {"contacto3_telefono", &TPersona::contacto3_telefono},
};

QString listaColumnas()
{
    // id and idtipopersona come first so that personaDeFila finds them at positions 0 and 1.
    QString lista = QStringLiteral("id, idtipopersona");
    for (const ColumnaPersona &c : kColumnas)
        lista += QStringLiteral(", ") + QLatin1String(c.columna);
    return lista;
}

TPersona personaDeFila(const QSqlQuery &q)
{
    TPersona p;
    p.id = q.value(0).toLongLong();
    p.idtipopersona = q.value(1).toInt();
    // Text columns start at position 2 and follow kColumnas one by one.
    int i = 2;
    for (const ColumnaPersona &c : kColumnas)
        p.*(c.campo) = q.value(i++).toString();
    return p;
}

Parametros parametrosPersona(const TPersona &p)
{
    // There is no :id here; GuardarPersona adds it only for an UPDATE.
    Parametros parametros{{QStringLiteral(":idtipopersona"), p.idtipopersona}};
    for (const ColumnaPersona &c : kColumnas)
        parametros.emplace_back(QLatin1Char(':') + QLatin1String(c.columna), p.*(c.campo));
    return parametros;
}

void guardarValoresCampos(BaseDatos &db, const TPersona &persona)
{
    // Values are replaced wholesale: every stored row of the person is deleted and each value in
    // the list is inserted again with a new id. An empty list leaves the person with no values.
    db.ejecutar(QStringLiteral("DELETE FROM campos_personalizados_data WHERE idpersona = :id"),
                {{QStringLiteral(":id"), persona.id}});
    for (const TCampoPersonalizadoData &valor : persona.camposPersonalizados) {
        db.insertar(QStringLiteral("INSERT INTO campos_personalizados_data (idcampopersonalizado, idpersona, valor) "
                                   "VALUES (:idcampo, :idpersona, :valor)"),
                    {{QStringLiteral(":idcampo"), valor.idcampopersonalizado},
                     {QStringLiteral(":idpersona"), persona.id},
                     {QStringLiteral(":valor"), valor.valor}});
    }
}


}  // namespace

std::optional<TPersona> ObtenerPersona(BaseDatos &db, qint64 idpersona)
{
    // A zero or negative id returns empty without touching the database.
    if (idpersona <= 0)
        return std::nullopt;
    std::optional<TPersona> persona;
    db.recorrer(QStringLiteral("SELECT ") + listaColumnas() + QStringLiteral(" FROM personas WHERE id = :id"),
                {{QStringLiteral(":id"), idpersona}}, [&](const QSqlQuery &q) { persona = personaDeFila(q); });
    if (!persona)
        return std::nullopt;
    // The inner join loads only values whose field definition still exists, in the order they were
    // stored.
    db.recorrer(QStringLiteral("SELECT d.id, d.idcampopersonalizado, d.valor, c.nombre_campo "
                               "FROM campos_personalizados_data d "
                               "INNER JOIN campos_personalizados c ON c.id = d.idcampopersonalizado "
                               "WHERE d.idpersona = :id ORDER BY d.id"),
                {{QStringLiteral(":id"), idpersona}}, [&](const QSqlQuery &q) {
                    TCampoPersonalizadoData valor;
                    valor.id = q.value(0).toLongLong();
                    // Filled from the argument; the query does not return it.
                    valor.idpersona = idpersona;
                    valor.idcampopersonalizado = q.value(1).toLongLong();
                    valor.valor = q.value(2).toString();
                    valor.campo = q.value(3).toString();
                    persona->camposPersonalizados.push_back(std::move(valor));
                });
    return persona;
}

bool ExistePersona(BaseDatos &db, const QString &dni)
{
    // True when any person, of any kind, has exactly this dni.
    return db.valor(QStringLiteral("SELECT COUNT(*) FROM personas WHERE dni = :dni"), {{QStringLiteral(":dni"), dni}})
               .toLongLong() > 0;
}

std::vector<TPersona> ListarPersonas(BaseDatos &db, int idtipopersona)
{
    std::vector<TPersona> personas;
    QString sql = QStringLiteral("SELECT ") + listaColumnas() + QStringLiteral(" FROM personas ");
    Parametros parametros;
    // A kind of 0 or below lists every person.
    if (idtipopersona > 0) {
        sql += QStringLiteral("WHERE idtipopersona = :tipo ");
        parametros.emplace_back(QStringLiteral(":tipo"), idtipopersona);
    }
    sql += QStringLiteral("ORDER BY id");
    std::vector<std::pair<QString, TPersona>> ordenables;
    db.recorrer(sql, parametros, [&](const QSqlQuery &q) {
        TPersona p = personaDeFila(q);
        // The key is the trimmed surname, character 1, then the trimmed first name. Character 1 is
        // below every printable character, so in the key "Paz" sorts before "Pazos" whatever the
        // first names are.
        QString clave = TextoComparable(p.apellido.trimmed() + QChar(1) + p.nombre.trimmed());
        ordenables.emplace_back(std::move(clave), std::move(p));
    });
    // The stable sort keeps the id order of the query among people with the same key.
    std::stable_sort(ordenables.begin(), ordenables.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    personas.reserve(ordenables.size());
    for (auto &[clave, p] : ordenables)
        personas.push_back(std::move(p));
    return personas;
}

bool PersonaCoincide(const TPersona &persona, const QString &filtro)
{
    // The CUIT is matched both as stored and as digits only, so a filter typed without dashes
    // still finds it.
    return CoincideFiltro(QStringList{persona.nombre, persona.apellido, persona.dni, persona.cuit,
                                      SoloDigitos(persona.cuit)}
                              .join(QLatin1Char(' ')),
                          filtro);
}

std::vector<TCampoPersonalizado> ObtenerCamposPersonalizados(BaseDatos &db, int idtipopersona)
{
    std::vector<TCampoPersonalizado> campos;
    QString sql = QStringLiteral("SELECT id, nombre_campo, nombre_variable, COALESCE(idtipopersona, 0) AS tipo "
                                 "FROM campos_personalizados ");
    Parametros parametros;
    // A kind of 0 or more returns the fields for every kind (kind null or 0) plus those for that
    // kind; a negative kind returns all. Ordering by tipo puts the general fields first.
    if (idtipopersona >= 0) {
        sql += QStringLiteral("WHERE COALESCE(idtipopersona, 0) = 0 OR idtipopersona = :tipo ");
        parametros.emplace_back(QStringLiteral(":tipo"), idtipopersona);
    }
    sql += QStringLiteral("ORDER BY tipo, id");
    db.recorrer(sql, parametros, [&](const QSqlQuery &q) {
        TCampoPersonalizado campo;
        campo.id = q.value(0).toLongLong();
        campo.nombre = q.value(1).toString();
        campo.variable = q.value(2).toString();
        campo.idtipopersona = q.value(3).toInt();
        campos.push_back(std::move(campo));
    });
    return campos;
}

qint64 GuardarCampoPersonalizado(BaseDatos &db, TCampoPersonalizado &campo)
{
    // The variable is rebuilt from the name on every save, so renaming a field also renames its
    // variable.
    campo.variable = TCampoPersonalizado::VariableDeNombre(campo.nombre);
    Transaccion transaccion(db);
    if (campo.id <= 0) {
        campo.id = db.insertar(QStringLiteral("INSERT INTO campos_personalizados (nombre_campo, idtipopersona, "
                                              "nombre_variable) VALUES (:nombre, :tipo, :variable)"),
                               {{QStringLiteral(":nombre"), campo.nombre},
                                {QStringLiteral(":tipo"), campo.idtipopersona},
                                {QStringLiteral(":variable"), campo.variable}});
    } else {
        // The kind is not part of the UPDATE; it keeps the value it had when the field was
        // created.
        db.ejecutar(QStringLiteral("UPDATE campos_personalizados SET nombre_campo = :nombre, "
                                   "nombre_variable = :variable WHERE id = :id"),
                    {{QStringLiteral(":nombre"), campo.nombre},
                     {QStringLiteral(":variable"), campo.variable},
                     {QStringLiteral(":id"), campo.id}});
    }
    transaccion.confirmar();
    return campo.id;
}

void BorrarCampoPersonalizado(BaseDatos &db, qint64 idcampo)
{
    // Only the definition is removed. Values stored for it remain in campos_personalizados_data,
    // and ObtenerPersona's inner join no longer loads them.
    db.ejecutar(QStringLiteral("DELETE FROM campos_personalizados WHERE id = :id"), {{QStringLiteral(":id"), idcampo}});
}

void GuardarPersona(TDModule1 &modulo, TPersona &persona)
{
    BaseDatos &db = modulo.db();
    // The id before the save, so that a failure can restore it.
    const qint64 idAnterior = persona.id;
    try {
        Transaccion transaccion(db);
        QString asignaciones;
        QString columnas = QStringLiteral("idtipopersona");
        QString valores = QStringLiteral(":idtipopersona");
        // Builds both statement shapes from kColumnas: "nombre = :nombre, ..." for the UPDATE, and
        // matching column and placeholder lists for the INSERT.
        for (const ColumnaPersona &c : kColumnas) {
            const QString columna = QLatin1String(c.columna);
            if (!asignaciones.isEmpty())
                asignaciones += QStringLiteral(", ");
            asignaciones += columna + QStringLiteral(" = :") + columna;
            columnas += QStringLiteral(", ") + columna;
            valores += QStringLiteral(", :") + columna;
        }
        Parametros parametros = parametrosPersona(persona);
        QString accion;
        if (persona.id <= 0) {
            // The new id is set on the person at once; later steps need it for the custom values
            // and the history entry.
            persona.id = db.insertar(QStringLiteral("INSERT INTO personas (") + columnas + QStringLiteral(") VALUES (") +
                                         valores + QLatin1Char(')'),
                                     parametros);
            accion = QStringLiteral("Alta Persona. ID=");
        } else {
            parametros.emplace_back(QStringLiteral(":id"), persona.id);
            db.ejecutar(QStringLiteral("UPDATE personas SET idtipopersona = :idtipopersona, ") + asignaciones +
                            QStringLiteral(" WHERE id = :id"),
                        parametros);
            accion = QStringLiteral("Modificacion Persona. ID=");
        }
        // New people arrive with values that have no person id yet; each is pointed at the saved
        // id before being written.
        for (TCampoPersonalizadoData &valor : persona.camposPersonalizados)
            valor.idpersona = persona.id;
        guardarValoresCampos(db, persona);
        // The entry reads like "Alta Persona. ID=42 , Ana Paz".
        modulo.NuevaAccionHistorial(accion + QString::number(persona.id) + QStringLiteral(" , ") +
                                    persona.getNombreCompleto());
        transaccion.confirmar();
    } catch (...) {
        // If any step throws, a new person goes back to id 0 instead of keeping an id from an
        // insert that was not committed. The exception is then thrown again.
        persona.id = idAnterior;
        throw;
    }
}

void FijarCondicionIVA(BaseDatos &db, qint64 idpersona, const QString &condicion)
{
    // A single UPDATE, with no transaction and no history entry.
    db.ejecutar(QStringLiteral("UPDATE personas SET condicion_iva = :condicion WHERE id = :id"),
                {{QStringLiteral(":condicion"), condicion}, {QStringLiteral(":id"), idpersona}});
}

QString BloqueoBorrarPersona(BaseDatos &db, qint64 idpersona)
{
    // Empty means the person can be deleted; otherwise the text explains why not.
    const Parametros id{{QStringLiteral(":id"), idpersona}};
    // Second tenants block as much as first ones: a contract must not be left
    // pointing at a person that no longer exists.
    const qint64 contratos = db.valor(QStringLiteral("SELECT COUNT(*) FROM contratos WHERE idinquilino = :id "
                                                     "OR idinquilino2 = :id OR idgarante1 = :id "
                                                     "OR idgarante2 = :id OR idgarante3 = :id"),
                                      id)
                                 .toLongLong();
    if (contratos > 0)
        return kPersonaEnContratos;

    // First, second or further owner of a property that still exists: further
    // owner rows of deleted properties stay behind and must not block.
    const Filas inmueble = db.consultar(
        QStringLiteral("SELECT calle, numero, piso, depto FROM inmuebles WHERE idpropietario = :id "
                       "OR idpropietario2 = :id OR id IN (SELECT idinmueble FROM personas_inmueble "
                       "WHERE idpersona = :id) ORDER BY id LIMIT 1"),
        id);
    // No contract and no property: nothing blocks.
    if (inmueble.vacia())
        return {};
    const int tipo = db.valor(QStringLiteral("SELECT idtipopersona FROM personas WHERE id = :id"), id).toInt();
    // The break before the address is "\r" for owners and "\r\n" for every other kind.
    const QString salto = tipo == TPersona::Propietario ? QStringLiteral("\r") : QStringLiteral("\r\n");
    // Only the first property by id is named. The four parts are joined with spaces even when one
    // is empty.
    const QString direccion = QStringList{inmueble.valor(0, QStringLiteral("calle")).toString(),
                                          inmueble.valor(0, QStringLiteral("numero")).toString(),
                                          inmueble.valor(0, QStringLiteral("piso")).toString(),
                                          inmueble.valor(0, QStringLiteral("depto")).toString()}
                                  .join(QLatin1Char(' '));
    return QStringLiteral("No se puede borrar, existen inmuebles que tienen esta persona asignada.") + salto + direccion;
}

bool EliminarPersona(TDModule1 &modulo, Avisador &avisador, qint64 idpersona)
{
    // The question is asked before any check, so a person who cannot be deleted is refused only
    // after the user agrees.
    if (!avisador.preguntar(kPreguntaEliminarPersona))
        return false;
    BaseDatos &db = modulo.db();
    const QString bloqueo = BloqueoBorrarPersona(db, idpersona);
    if (!bloqueo.isEmpty()) {
        avisador.advertir(bloqueo);
        return false;
    }
    const std::optional<TPersona> persona = ObtenerPersona(db, idpersona);
    // A person that cannot be found returns false with no message.
    if (!persona)
        return false;
    Transaccion transaccion(db);
    db.ejecutar(QStringLiteral("DELETE FROM personas WHERE id = :id"), {{QStringLiteral(":id"), idpersona}});
    // Values of a person that no longer exists would only be dead rows.
    db.ejecutar(QStringLiteral("DELETE FROM campos_personalizados_data WHERE idpersona = :id"),
                {{QStringLiteral(":id"), idpersona}});
    QString tipo = TPersona::nombreTipo(persona->idtipopersona);
    // A kind without a name is recorded as "Persona": "Borrar Persona. ID=7 , Ana Paz".
    if (tipo.isEmpty())
        tipo = QStringLiteral("Persona");
    modulo.NuevaAccionHistorial(QStringLiteral("Borrar ") + tipo + QStringLiteral(". ID=") + QString::number(idpersona) +
                                QStringLiteral(" , ") + persona->getNombreCompleto());
    transaccion.confirmar();
    return true;
}

}  // namespace tenvora
