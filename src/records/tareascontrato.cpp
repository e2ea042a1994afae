/*
 * Reads and changes the contract tasks table for the task screen. listar runs one of two queries
 * depending on whether the contract id is 0: the contract's own tasks, or every task whose global
 * reminder is due by hoy, with property and owner added. Each action writes at once and then calls
 * listar, so filas() reflects the table after the last change. filaDe turns the shared leading
 * columns into display text.
 */
#include "records/tareascontrato.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "core/recordatorio.h"
#include "records/inmueble.h"
#include "records/persona.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace tenvora {

namespace {

// Both queries start with these six columns in this order. filaDe reads them by position 0..5, so
// the global query's extra columns begin at 6.
const QString kColumnasTarea = QStringLiteral("t.id, t.idcontrato, t.fecha, t.concepto, t.recordar, t.recordar_global");

FilaTarea filaDe(const QSqlQuery &q)
{
    FilaTarea f;
    f.id = q.value(0).toLongLong();
    f.idcontrato = q.value(1).toLongLong();
    f.fecha = FechaDDMMAAAA(q.value(2).toString());
    f.concepto = TareasContrato::TextoConcepto(q.value(3).toString());
    // Both reminder columns are turned into codes before they become text.
    f.recordar = TareasContrato::TextoRecordar(recordatorio::Codigo(q.value(4)), recordatorio::Codigo(q.value(5)));
    return f;
}

std::vector<FilaTarea> tareasDelContrato(BaseDatos &db, qint64 idcontrato)
{
    std::vector<FilaTarea> filas;
    // Newest date first, and tasks on the same date by descending id.
    db.recorrer(QStringLiteral("SELECT %1 FROM tareas_contrato t WHERE t.idcontrato = :id ORDER BY t.fecha DESC, t.id DESC")
                    .arg(kColumnasTarea),
                {{QStringLiteral(":id"), idcontrato}}, [&filas](const QSqlQuery &q) { filas.push_back(filaDe(q)); });
    return filas;
}

// Only tasks whose contract has its property, its tenant and the property's
// first owner are listed.
std::vector<FilaTarea> tareasGlobales(BaseDatos &db, const QString &hoy)
{
    std::vector<FilaTarea> filas;
    // The inq join provides no column and only filters rows. :hoy is bound for the condition that
    // CondicionVencido builds over recordar_global.
    db.recorrer(QStringLiteral("SELECT %1, i.calle, i.numero, i.piso, i.depto, p.nombre, p.apellido"
                               " FROM tareas_contrato t"
                               " JOIN contratos c ON c.id = t.idcontrato"
                               " JOIN inmuebles i ON i.id = c.idinmueble"
                               " JOIN personas inq ON inq.id = c.idinquilino"
                               " JOIN personas p ON p.id = i.idpropietario"
                               " WHERE %2 ORDER BY t.fecha DESC, t.id DESC")
                    .arg(kColumnasTarea, recordatorio::CondicionVencido(QStringLiteral("t.recordar_global"))),
                {{QStringLiteral(":hoy"), hoy}}, [&filas](const QSqlQuery &q) {
                    FilaTarea f = filaDe(q);
                    // Columns 6..9 are street, number, floor and flat. The number is passed on as
                    // the raw QVariant.
                    f.inmueble = TInmueble::direccionCompleta(q.value(6).toString(), q.value(7),
                                                              q.value(8).toString(), q.value(9).toString());
                    // Columns 10 and 11 are the owner's name and surname.
                    f.propietario = TPersona::nombreCompleto(q.value(10).toString(), q.value(11).toString());
                    filas.push_back(std::move(f));
                });
    return filas;
}

}  // namespace

const QString TareasContrato::kTexto =
    QStringLiteral("Tareas, notas o recordatorios.\r\rAnotar cualquier recordatorio a los propietarios o inquilinos, "
                   "aclaraciones pendientes, \rpedidos de servicios, preguntas o inquietudes nuevas.");

const std::vector<TareasContrato::Columna> &TareasContrato::columnas(bool global)
{
    // Function-local statics build each list once; the second value of each entry is the column
    // width.
    static const std::vector<Columna> deContrato = {
        {QStringLiteral("Fecha"), 95}, {QStringLiteral("Concepto"), 400}, {QStringLiteral("Recordar"), 150}};
    static const std::vector<Columna> globales = {{QStringLiteral("Fecha"), 95},
                                                  {QStringLiteral("Concepto"), 160},
                                                  {QStringLiteral("Inmueble"), 140},
                                                  {QStringLiteral("Propietario"), 140},
                                                  {QStringLiteral("Recordar"), 150}};
    // Each list's order matches the order of the texts that textos returns for the same flag.
    return global ? globales : deContrato;
}

QStringList TareasContrato::textos(const FilaTarea &fila, bool global)
{
    if (global)
        return {fila.fecha, fila.concepto, fila.inmueble, fila.propietario, fila.recordar};
    return {fila.fecha, fila.concepto, fila.recordar};
}

TareasContrato::TareasContrato(TDModule1 &modulo, qint64 idcontrato, const QString &hoy)
    : m_modulo(modulo), m_idcontrato(idcontrato), m_hoy(hoy)
{
}

void TareasContrato::listar()
{
    // A contract id of 0 always chooses the global list, and m_hoy is used only there.
    m_filas = global() ? tareasGlobales(m_modulo.db(), m_hoy) : tareasDelContrato(m_modulo.db(), m_idcontrato);
}

void TareasContrato::recordar(qint64 idtarea)
{
    // Only the reminder on opening the contract is set; recordar_global is left as it was.
    m_modulo.db().ejecutar(QStringLiteral("UPDATE tareas_contrato SET recordar = :siempre WHERE id = :id"),
                           {{QStringLiteral(":siempre"), recordatorio::kSiempre}, {QStringLiteral(":id"), idtarea}});
    listar();
}

void TareasContrato::noVolverARecordar(qint64 idtarea)
{
    // Both reminders are cleared, so the task drops off the global list and is no longer
    // highlighted.
    m_modulo.db().ejecutar(
        QStringLiteral("UPDATE tareas_contrato SET recordar = :no, recordar_global = :no WHERE id = :id"),
        {{QStringLiteral(":no"), recordatorio::kNinguno}, {QStringLiteral(":id"), idtarea}});
    listar();
}

bool TareasContrato::eliminar(Avisador &avisador, qint64 idtarea)
{
    if (!avisador.preguntar(kPreguntaEliminar))
        return false;
    // The delete and its audit row run in one transaction, confirmed only after both statements.
    // In global mode the audit row carries contract 0.
    Transaccion transaccion(m_modulo.db());
    m_modulo.db().ejecutar(QStringLiteral("DELETE FROM tareas_contrato WHERE id = :id"), {{QStringLiteral(":id"), idtarea}});
    m_modulo.NuevaAccionHistorial(QStringLiteral("Borrar Tarea. ID=") + QString::number(idtarea), m_idcontrato);
    transaccion.confirmar();
    // The list is read only after the confirm, so it shows the committed state.
    listar();
    return true;
}

bool TareasContrato::limpiarRecordatorios(Avisador &avisador)
{
    if (!avisador.preguntar(kPreguntaLimpiar))
        return false;
    // Only rows whose recordar is set are updated. A task with just a global reminder keeps it. No
    // audit row is written.
    m_modulo.db().ejecutar(QStringLiteral("UPDATE tareas_contrato SET recordar = :no, recordar_global = :no"
                                          " WHERE idcontrato = :id AND recordar <> :no"),
                           {{QStringLiteral(":no"), recordatorio::kNinguno}, {QStringLiteral(":id"), m_idcontrato}});
    listar();
    return true;
}

int TareasContrato::CantidadTareas(BaseDatos &db, qint64 idcontrato)
{
    // Counts every task of the contract, whether or not it reminds.
    return db.valor(QStringLiteral("SELECT COUNT(*) FROM tareas_contrato WHERE idcontrato = :id"),
                    {{QStringLiteral(":id"), idcontrato}})
        .toInt();
}

bool TareasContrato::HayRecordatorioVencido(BaseDatos &db, qint64 idcontrato, const QString &hoy)
{
    // Checks the opening reminder column, not the global one. Any valid value means at least one
    // row exists, and LIMIT 1 stops at the first.
    return db.valor(QStringLiteral("SELECT 1 FROM tareas_contrato WHERE idcontrato = :id AND ") +
                        recordatorio::CondicionVencido(QStringLiteral("recordar")) + QStringLiteral(" LIMIT 1"),
                    {{QStringLiteral(":id"), idcontrato}, {QStringLiteral(":hoy"), hoy}})
        .isValid();
}

QString TareasContrato::TextoConcepto(const QString &concepto)
{
    static const QRegularExpression saltos(QStringLiteral("\r\n|\r|\n"));
    // Works on a copy. "\r\n" is matched first, so a two-character break becomes a single " -- ";
    // for example "a\r\nb" gives "a -- b".
    return QString(concepto).replace(saltos, QStringLiteral(" -- "));
}

QString TareasContrato::TextoRecordar(const QString &recordar, const QString &recordarGlobal)
{
    QString texto;
    // kSiempre gives "Siempre", kNinguno gives nothing, and any other value is shown as a date. A
    // task with only a global reminder gives " (global)", which still counts as highlighted after
    // trimming.
    if (recordar == QString::number(recordatorio::kSiempre))
        texto = QStringLiteral("Siempre");
    else if (recordar != QString::number(recordatorio::kNinguno))
        texto = FechaDDMMAAAA(recordar);
    if (recordarGlobal != QString::number(recordatorio::kNinguno))
        texto += QStringLiteral(" (global)");
    return texto;
}

}  // namespace tenvora
