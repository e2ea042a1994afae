/*
 * Holds the form state of one contract task and turns it into a tareas_contrato row. alta starts a
 * new task dated today, modificar loads a stored one, and the public fields and setRecordar carry
 * the user's edits. aceptar validates, writes and logs in one transaction. Dates are kept as
 * dd/MM/yyyy text in the model and stored as yyyyMMdd. Each reminder column holds the none code,
 * the always code, or a start date as a yyyyMMdd number.
 */
#include "records/modelonuevatarea.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "core/recordatorio.h"

namespace tenvora {

namespace {

const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

}  // namespace

ModeloNuevaTarea ModeloNuevaTarea::alta(qint64 idcontrato, const QDate &hoy)
{
    // A new task has id 0 until aceptar stores the inserted id. Its reminder date starts equal to
    // the task date.
    ModeloNuevaTarea m(Modo::Alta, idcontrato, 0);
    m.fecha = hoy.toString(kFormatoFecha);
    m.fechaRecordatorio = m.fecha;
    return m;
}

std::optional<ModeloNuevaTarea> ModeloNuevaTarea::modificar(BaseDatos &db, qint64 idtarea)
{
    const Filas filas = db.consultar(QStringLiteral("SELECT idcontrato, fecha, concepto, recordar, recordar_global"
                                                    " FROM tareas_contrato WHERE id = :id"),
                                     {{QStringLiteral(":id"), idtarea}});
    // An unknown id gives no model at all, not an empty one.
    if (filas.vacia())
        return std::nullopt;
    const QVariantList &f = filas.filas.front();
    ModeloNuevaTarea m(Modo::Mod, f.at(0).toLongLong(), idtarea);
    m.fecha = FechaDDMMAAAA(f.at(1).toString());
    m.concepto = f.at(2).toString();
    const QString recordar = recordatorio::Codigo(f.at(3));
    // Any code other than none turns the reminder on. The always code selects Siempre; anything
    // else is read as the start date of a Desde reminder.
    if (recordar != QString::number(recordatorio::kNinguno)) {
        m.m_recordar = true;
        // Only whether the global column is none is read back; the value itself is taken from
        // recordar when saving.
        m.global = recordatorio::Codigo(f.at(4)) != QString::number(recordatorio::kNinguno);
        const bool siempre = recordar == QString::number(recordatorio::kSiempre);
        m.eleccion = siempre ? Eleccion::Siempre : Eleccion::Desde;
        if (!siempre)
            m.fechaRecordatorio = FechaDDMMAAAA(recordar);
    }
    return m;
}

void ModeloNuevaTarea::setRecordar(bool recordar)
{
    m_recordar = recordar;
    // Turning the reminder on while nothing is chosen picks Siempre, so switching it on gives a
    // reminder that will actually be stored.
    if (recordar && eleccion == Eleccion::Ninguna)
        eleccion = Eleccion::Siempre;
}

qint64 ModeloNuevaTarea::codigoRecordar() const
{
    if (!m_recordar || eleccion == Eleccion::Ninguna)
        return recordatorio::kNinguno;
    if (eleccion == Eleccion::Siempre)
        return recordatorio::kSiempre;
    // The dd/MM/yyyy text is rewritten as yyyyMMdd and stored as an integer. aceptar checks this
    // date before it gets here.
    return FechaAAAAMMDD(fechaRecordatorio).toLongLong();
}

qint64 ModeloNuevaTarea::codigoRecordarGlobal() const
{
    // When global is ticked, the global column repeats the reminder code; otherwise it holds none.
    return global ? codigoRecordar() : recordatorio::kNinguno;
}

std::optional<qint64> ModeloNuevaTarea::aceptar(TDModule1 &modulo, Avisador &avisador)
{
    // Validation happens before the transaction opens, so a warning leaves the database untouched.
    if (!EsFechaValida(fecha)) {
        avisador.advertir(kFechaInvalida);
        return std::nullopt;
    }
    // The reminder date is checked only when it will actually be stored, that is, with the
    // reminder on and Desde chosen.
    if (m_recordar && eleccion == Eleccion::Desde && !EsFechaValida(fechaRecordatorio)) {
        avisador.advertir(kFechaRecordatorioInvalida);
        return std::nullopt;
    }
    BaseDatos &db = modulo.db();
    Parametros valores{{QStringLiteral(":fecha"), FechaAAAAMMDD(fecha)},
                       {QStringLiteral(":concepto"), concepto},
                       {QStringLiteral(":recordar"), codigoRecordar()},
                       {QStringLiteral(":recordar_global"), codigoRecordarGlobal()}};
    // The task row and its audit row are committed together.
    Transaccion transaccion(db);
    if (m_modo == Modo::Alta) {
        valores.emplace_back(QStringLiteral(":idcontrato"), m_idcontrato);
        const qint64 id = db.insertar(QStringLiteral("INSERT INTO tareas_contrato (idcontrato, fecha, concepto, recordar,"
                                                     " recordar_global) VALUES (:idcontrato, :fecha, :concepto, :recordar,"
                                                     " :recordar_global)"),
                                      valores);
        modulo.NuevaAccionHistorial(QStringLiteral("Alta Tarea. ID=") + QString::number(id), m_idcontrato);
        transaccion.confirmar();
        // m_idtarea is set only after the commit succeeds.
        m_idtarea = id;
        return id;
    }
    valores.emplace_back(QStringLiteral(":id"), m_idtarea);
    db.ejecutar(QStringLiteral("UPDATE tareas_contrato SET fecha = :fecha, concepto = :concepto, recordar = :recordar,"
                               " recordar_global = :recordar_global WHERE id = :id"),
                valores);
    // Task audit rows also carry the contract id.
    modulo.NuevaAccionHistorial(QStringLiteral("Modificacion Tarea. ID=") + QString::number(m_idtarea), m_idcontrato);
    transaccion.confirmar();
    return m_idtarea;
}

}  // namespace tenvora
