/*
 * Registers the settlement commands of the command line: one month of a contract, a contract's
 * balance, a projection over a range of periods, recording a payment, deleting a settlement,
 * generating a month for every contract, and issuing a receipt number. Each handler checks its
 * argument count, parses ids and periods, then runs a helper inside enLaOficina (with a BaseDatos)
 * or conModulo (with a TDModule1). Helpers return JSON objects; refusals are thrown as
 * ErrorRechazo and bad usage as ErrorUso. EscritorFilas turns rows shaped like the liquidaciones
 * table into JSON for both the month view and the streamed projection.
 */
#include "cli/enlaoficina.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "core/esquema.h"
#include "core/oficina.h"
#include "core/reloj.h"
#include "records/cargacontratos.h"
#include "settlements/cargaliquidaciones.h"
#include "settlements/generacionliquidaciones.h"
#include "settlements/guardadoliquidacion.h"
#include "settlements/modelonuevaliquidacion.h"
#include "settlements/proyeccionliquidaciones.h"
#include "settlements/recibo.h"
#include "settlements/saldocontrato.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>

namespace tenvora {

namespace {

// The working table of the projection command; temporary, so it goes with the connection.
const QString kTablaProyeccion = QStringLiteral("liquidaciones_temporal_cli");

// Every money value in the JSON output passes through here, so amounts carry at most two decimals
// whatever precision Monto holds.
double importeJson(Monto monto)
{
    return monto.redondeado(2).aDouble();
}

// Throws when the contract is missing, so callers that only need to know it exists can call it and
// discard the result.
TContrato contrato(BaseDatos &db, qint64 idcontrato)
{
    const std::optional<TContrato> c = obtenerContrato(db, idcontrato);
    if (!c)
        throw ErrorRechazo(QStringLiteral("No existe el contrato %1.").arg(idcontrato));
    return *c;
}

// How each column of liquidaciones is written: money rounded to cents, the
// commission and interest rates with their four decimals, whole numbers and texts.
class EscritorFilas {
public:
    // Classifies each schema column once per writer. The four named columns are tested first, so
    // they count as rates even if their declared type starts with NUMERIC; otherwise that column
    // would be rounded to cents like an amount. Any type that is neither NUMERIC nor INTEGER is
    // written as text.
    EscritorFilas()
    {
        // Static, so the list is built once and shared by every writer.
        static const QStringList tasas = {QStringLiteral("monto_admin"), QStringLiteral("monto_punitorios"),
                                          QStringLiteral("porc_admin"), QStringLiteral("porc_punitorios")};
        for (const ColumnaEsquema &c : Esquema::tabla(QStringLiteral("liquidaciones"))->columnas) {
            Tipo tipo = Tipo::Texto;
            if (tasas.contains(c.nombre))
                tipo = Tipo::Tasa;
            else if (c.tipo.startsWith(QStringLiteral("NUMERIC")))
                tipo = Tipo::Importe;
            else if (c.tipo.startsWith(QStringLiteral("INTEGER")))
                tipo = Tipo::Entero;
            m_tipos.insert(c.nombre, tipo);
        }
    }

    // Builds one object keyed by the record's own field names, so it works for any query whose
    // columns share names with liquidaciones, including the projection's working table. A NULL
    // becomes JSON null whatever the column kind, and a column absent from the schema map falls
    // back to text.
    QJsonObject fila(const QSqlQuery &q) const
    {
        QJsonObject objeto;
        const QSqlRecord registro = q.record();
        for (int i = 0; i < registro.count(); ++i) {
            const QString nombre = registro.fieldName(i);
            const QVariant valor = q.value(i);
            if (valor.isNull()) {
                objeto.insert(nombre, QJsonValue::Null);
                continue;
            }
            switch (m_tipos.value(nombre, Tipo::Texto)) {
            case Tipo::Importe:
                objeto.insert(nombre, importeJson(Monto::desdeValorBase(valor)));
                break;
            case Tipo::Tasa:
                // Rates skip importeJson, keeping their decimals instead of being cut to cents.
                objeto.insert(nombre, Monto::desdeValorBase(valor).aDouble());
                break;
            case Tipo::Entero:
                // Read as 64-bit so large ids are not truncated.
                objeto.insert(nombre, valor.toLongLong());
                break;
            case Tipo::Texto:
                objeto.insert(nombre, valor.toString());
                break;
            }
        }
        return objeto;
    }

    // Collects every row in memory before returning; the projection calls fila per row instead, so
    // its rows are never held all at once.
    QJsonArray filas(BaseDatos &db, const QString &sql, const Parametros &parametros) const
    {
        QJsonArray lista;
        db.recorrer(sql, parametros, [&](const QSqlQuery &q) { lista.append(fila(q)); });
        return lista;
    }

private:
    enum class Tipo { Importe, Tasa, Entero, Texto };
    // Column name to kind, filled only by the constructor and read-only afterwards.
    QHash<QString, Tipo> m_tipos;
};

// One extra or discount of a settlement; its amount comes from importe() and is rounded like any
// other money value.
QJsonObject item(const TAdicionalDescuento &a)
{
    return {{QStringLiteral("id"), a.id},
            {QStringLiteral("idliquidacion"), a.idliquidacion},
            {QStringLiteral("monto"), importeJson(a.importe())},
            {QStringLiteral("concepto"), a.concepto},
            {QStringLiteral("para"), a.para},
            {QStringLiteral("tipo"), a.tipo},
            {QStringLiteral("fechahora"), a.fechahora}};
}

// Checks the contract first so an unknown id is refused before any settlement query runs. The
// totals come from the loaded list, while the rows come from a separate query ordered by id.
QJsonObject mes(BaseDatos &db, qint64 idcontrato, const QString &mesPago)
{
    contrato(db, idcontrato);
    const ListaLiquidaciones lista = ObtenerLiquidacionesContrato(db, idcontrato);
    QJsonArray items;
    const qint64 primera = TLiquidacion::GetIDPrimeraLiquidacionMes(lista, mesPago);
    // A non-positive id means the month has no settlement, and then items stays an empty array;
    // only the month's first settlement is asked for extras and discounts.
    if (primera > 0) {
        for (const TAdicionalDescuento &a : ObtenerAdicionalesDescuentos(db, primera))
            items.append(item(a));
    }
    return {{QStringLiteral("totalAPagar"), importeJson(TLiquidacion::GetTotalAPagarMes(lista, mesPago))},
            {QStringLiteral("totalPagado"), importeJson(TLiquidacion::GetTotalPagadoMes(lista, mesPago))},
            {QStringLiteral("liquidaciones"),
             EscritorFilas().filas(db,
                                   QStringLiteral("SELECT * FROM liquidaciones WHERE idcontrato = :c AND mes_pago = :m"
                                                  " ORDER BY id"),
                                   {{QStringLiteral(":c"), idcontrato}, {QStringLiteral(":m"), mesPago}})},
            {QStringLiteral("items"), items}};
}

// The balance is computed as of Reloj::hoy(); when it is not available the saldo field is null
// rather than a number, while the per-installment detail is still written.
QJsonObject saldo(BaseDatos &db, qint64 idcontrato)
{
    const SaldoContrato s = CalcularSaldoContrato(db, contrato(db, idcontrato), Reloj::hoy());
    QJsonArray detalle;
    for (const DetalleSaldoMes &d : s.detalle) {
        detalle.append(QJsonObject{{QStringLiteral("cuota"), d.cuota},
                                   {QStringLiteral("periodo"), d.periodo},
                                   {QStringLiteral("fechaInicio"), d.fechaInicio},
                                   {QStringLiteral("fechaFin"), d.fechaFin},
                                   {QStringLiteral("vencimiento"), d.vencimiento},
                                   {QStringLiteral("total"), importeJson(d.total)},
                                   {QStringLiteral("pagado"), importeJson(d.pagado)},
                                   {QStringLiteral("saldo"), importeJson(d.saldo)}});
    }
    return {{QStringLiteral("disponible"), s.disponible},
            {QStringLiteral("saldo"), s.disponible ? QJsonValue(importeJson(s.saldo)) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("detalle"), detalle}};
}

// The steps run in order: create the working table for the range, fill it, stream the rows of the
// range sorted by contract, month and id, then drop the table.
void proyeccion(BaseDatos &db, const QString &desde, const QString &hasta, const RespuestaCli::Emitir &emitir)
{
    CrearLiquidacionesTemporal(db, desde, hasta, kTablaProyeccion);
    GenerarLiquidacionesTemporal(db, desde, hasta, kTablaProyeccion);
    // Built once before the loop so the schema is classified once, not per row.
    const EscritorFilas escritor;
    db.recorrer(QStringLiteral("SELECT * FROM %1 WHERE mes_pago >= :desde AND mes_pago <= :hasta"
                               " ORDER BY idcontrato, mes_pago, id")
                    .arg(kTablaProyeccion),
                {{QStringLiteral(":desde"), desde}, {QStringLiteral(":hasta"), hasta}},
                [&](const QSqlQuery &q) { emitir(escritor.fila(q)); });
    BorrarLiquidacionesTemporal(db, kTablaProyeccion);
}

// Payments ---------------------------------------------------------------------

qint64 idLiquidacion(const QString &texto)
{
    // Parsed by numeroDe, given "liquidación" as the name of what is being read.
    return numeroDe(texto, QStringLiteral("liquidación"));
}

// The options of the liquidar command. The con* flags tell an option given with empty text apart
// from one that was not given, which the note texts alone cannot show.
struct PedidoLiquidar {
    qint64 idcontrato = 0;
    QString mesPago;
    QString pagado;
    QString fecha;
    QString fechaPropietario;
    QString punitorios;  // empty, "auto" or an amount
    QString notaInquilino;
    QString notaPropietario;
    QString notaInterna;
    bool conNotaInquilino = false;
    bool conNotaPropietario = false;
    bool conNotaInterna = false;
};

// "Nueva Liquidación" and "Aceptar" for one month, through the dialog's own model.
QJsonObject liquidar(TDModule1 &modulo, const PedidoLiquidar &p)
{
    using Campo = ModeloNuevaLiquidacion::Campo;
    AvisadorLinea avisos;
    // Only the value 1 in the local configuration turns this on; any other value leaves it off.
    const bool desdeInicio = ConfiguracionLocal().entero(claveini::PunitoriosDesdeInicio) == 1;
    std::optional<ModeloNuevaLiquidacion> m =
        ModeloNuevaLiquidacion::paraContrato(modulo, avisos, p.idcontrato, desdeInicio);
    if (!m)
        throw ErrorRechazo(QStringLiteral("No existe el contrato %1.").arg(p.idcontrato));
    // The model is driven in the dialog's order: new payment, period, paid amount, dates,
    // punitorios, notes, then guardar.
    m->abrirNuevoPago();
    // The period must fall within the years the model offers; the message quotes the first and
    // last of them.
    if (!m->fijarPeriodo(p.mesPago))
        throw ErrorRechazo(QStringLiteral("El período %1 no está entre los años que ofrece el diálogo (%2 a %3).")
                               .arg(p.mesPago)
                               .arg(m->anios().first())
                               .arg(m->anios().last()));
    // Sets a field and turns a refused text into a rejection that names the option, as in
    // "--pagado: \"abc\" no es un importe válido.".
    const auto escribir = [&m](Campo campo, const QString &texto, const QString &opcion) {
        if (!m->setTexto(campo, texto))
            throw ErrorRechazo(QStringLiteral("%1: \"%2\" no es un importe válido.").arg(opcion, texto));
    };
    escribir(Campo::MontoPagado, p.pagado, QStringLiteral("--pagado"));
    // Dates are read on "Aceptar", which refuses one that is not a day.
    if (!p.fecha.isEmpty())
        m->setTexto(Campo::FechaInquilino, p.fecha);
    if (!p.fechaPropietario.isEmpty())
        m->setTexto(Campo::FechaPropietario, p.fechaPropietario);
    // Clearing here means any warning read later comes only from the punitorios calculation or
    // from guardar.
    avisos.avisos.clear();  // a month without a price only warns
    if (!p.punitorios.isEmpty()) {
        // Runs only when --punitorios was given, ahead of both the automatic calculation and the
        // typed amount.
        m->modificarMontosDelMes();
        if (p.punitorios == QStringLiteral("auto")) {
            m->calcularPunitorios();  // the late days the dialog counted to today
            // Any warning raised by the calculation refuses the whole payment, with the most
            // recent warning as the message.
            if (!avisos.avisos.isEmpty())
                throw ErrorRechazo(avisos.avisos.last());
        } else {
            escribir(Campo::Punitorios, p.punitorios, QStringLiteral("--punitorios"));
        }
    }
    if (p.conNotaInquilino)
        m->setTexto(Campo::NotasInquilino, p.notaInquilino);
    if (p.conNotaPropietario) {
        // Typed after what the dialog already put there (the tenant's extras).
        const QString actual = m->texto(Campo::NotasPropietario);
        // The separator is added only when the field already holds text, so an empty field gets
        // the note alone.
        m->setTexto(Campo::NotasPropietario, actual.isEmpty() ? p.notaPropietario : actual + kSaltoNotas + p.notaPropietario);
    }
    if (p.conNotaInterna)
        m->setTexto(Campo::NotasInternas, p.notaInterna);
    // A failed save reports the model's last warning, or a generic message when there was none.
    if (!m->guardar())
        throw ErrorRechazo(avisos.avisos.isEmpty() ? QStringLiteral("No se pudo guardar la liquidación.")
                                                   : avisos.avisos.last());
    return {{QStringLiteral("idliquidacion"), m->idliquidacion()}};
}

// Eliminada returns the id and Inexistente has its own message; Rechazada and Cancelada fall out
// of the switch to the final throw, which uses the last warning or kNoPuedeBorrarPrimera.
QJsonObject borrarLiquidacion(TDModule1 &modulo, qint64 idliquidacion)
{
    AvisadorLinea avisos;
    switch (EliminarLiquidacion(modulo, avisos, idliquidacion)) {
    case ResultadoEliminacion::Eliminada:
        return {{QStringLiteral("idliquidacion"), idliquidacion}};
    case ResultadoEliminacion::Inexistente:
        throw ErrorRechazo(QStringLiteral("No existe la liquidación %1.").arg(idliquidacion));
    case ResultadoEliminacion::Rechazada:
    case ResultadoEliminacion::Cancelada:
        break;
    }
    throw ErrorRechazo(avisos.avisos.isEmpty() ? kNoPuedeBorrarPrimera : avisos.avisos.last());
}

// "Generar Liquidaciones" for one month, every contract in one run.
QJsonObject generarLiquidaciones(TDModule1 &modulo, const QString &periodo)
{
    // Generation for the period is dated Reloj::hoy(); the result reports processed and generated
    // counts and the run's log lines.
    GeneracionLiquidaciones generacion(modulo, periodo, Reloj::hoy());
    generacion.ejecutar();
    return {{QStringLiteral("procesados"), generacion.procesados()},
            {QStringLiteral("generados"), generacion.generados()},
            {QStringLiteral("log"), QJsonArray::fromStringList(generacion.log())}};
}

// Loads the settlement so a missing id is refused before a receipt number is asked for.
QJsonObject reciboNumero(BaseDatos &db, qint64 idliquidacion)
{
    const std::optional<TLiquidacion> fila = ObtenerLiquidacion(db, idliquidacion);
    if (!fila)
        throw ErrorRechazo(QStringLiteral("No existe la liquidación %1.").arg(idliquidacion));
    return {{QStringLiteral("numero"), EmitirNroReciboInquilino(db, *fila)}};
}

}  // namespace

// Each command is added with its name, its usage text and a handler over the argument list. mes,
// saldo and proyeccion run through enLaOficina; the other commands run through conModulo.
void registrarComandosLiquidaciones(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("mes"), QStringLiteral("mes <idcontrato> <aaaamm>"), [](QStringList argumentos) {
        if (argumentos.size() != 2)
            throw ErrorUso(QStringLiteral("mes necesita el número de contrato y el período."));
        const qint64 id = idContrato(argumentos[0]);
        const QString p = periodoArgumento(argumentos[1]);
        return enLaOficina([&](BaseDatos &db) { return mes(db, id, p); });
    });
    cli.agregar(QStringLiteral("saldo"), QStringLiteral("saldo <idcontrato>"), [](QStringList argumentos) {
        if (argumentos.size() != 1)
            throw ErrorUso(QStringLiteral("saldo necesita el número de contrato."));
        const qint64 id = idContrato(argumentos[0]);
        return enLaOficina([&](BaseDatos &db) { return saldo(db, id); });
    });
    cli.agregar(QStringLiteral("proyeccion"), QStringLiteral("proyeccion <desde aaaamm> <hasta aaaamm>"),
                [](QStringList argumentos) {
                    if (argumentos.size() != 2)
                        throw ErrorUso(QStringLiteral("proyeccion necesita los períodos desde y hasta."));
                    const QString desde = periodoArgumento(argumentos[0]);
                    const QString hasta = periodoArgumento(argumentos[1]);
                    // Six-digit aaaamm texts compare as strings in calendar order, e.g. "202312" <
                    // "202401", so a plain comparison catches an inverted range.
                    if (desde > hasta)
                        throw ErrorUso(TextoRangoPeriodosInvertido());
                    // Decades of rows are written as they are read.
                    return RespuestaCli::lista([desde, hasta](const RespuestaCli::Emitir &emitir) {
                        enLaOficina([&](BaseDatos &db) {
                            proyeccion(db, desde, hasta, emitir);
                            // The rows already went out through emitir, so the office call returns
                            // an empty value.
                            return QJsonValue();
                        });
                    });
                });
    cli.agregar(QStringLiteral("liquidar"),
                QStringLiteral("liquidar <idcontrato> <aaaamm> --pagado <monto> [--fecha dd/mm/aaaa]"
                               " [--fecha-propietario dd/mm/aaaa] [--punitorios auto|<monto>] [--nota-inquilino T]"
                               " [--nota-propietario T] [--nota-interna T]"),
                [](QStringList argumentos) {
                    PedidoLiquidar p;
                    // Presence is recorded before tomarValor, since the size check below expects
                    // only the two positional arguments to remain once the options are taken.
                    const auto nota = [&argumentos](const QString &opcion, QString &texto, bool &presente) {
                        presente = argumentos.contains(opcion);
                        texto = tomarValor(argumentos, opcion);
                    };
                    // Checked before the value is taken, for the same reason as the notes.
                    const bool conPagado = argumentos.contains(QStringLiteral("--pagado"));
                    p.pagado = tomarValor(argumentos, QStringLiteral("--pagado"));
                    p.fecha = tomarValor(argumentos, QStringLiteral("--fecha"));
                    p.fechaPropietario = tomarValor(argumentos, QStringLiteral("--fecha-propietario"));
                    p.punitorios = tomarValor(argumentos, QStringLiteral("--punitorios"));
                    nota(QStringLiteral("--nota-inquilino"), p.notaInquilino, p.conNotaInquilino);
                    nota(QStringLiteral("--nota-propietario"), p.notaPropietario, p.conNotaPropietario);
                    nota(QStringLiteral("--nota-interna"), p.notaInterna, p.conNotaInterna);
                    // Validated after every option is taken out, so options may come before or
                    // after the contract and the period.
                    if (argumentos.size() != 2 || !conPagado)
                        throw ErrorUso(QStringLiteral("liquidar necesita el número de contrato, el período y --pagado."));
                    p.idcontrato = idContrato(argumentos[0]);
                    p.mesPago = periodoArgumento(argumentos[1]);
                    return conModulo([&](TDModule1 &modulo) { return liquidar(modulo, p); });
                });
    cli.agregar(QStringLiteral("generar-liquidaciones"), QStringLiteral("generar-liquidaciones <aaaamm>"),
                [](QStringList argumentos) {
                    if (argumentos.size() != 1)
                        throw ErrorUso(QStringLiteral("generar-liquidaciones necesita el período."));
                    const QString p = periodoArgumento(argumentos[0]);
                    return conModulo([&](TDModule1 &modulo) { return generarLiquidaciones(modulo, p); });
                });
    cli.agregar(QStringLiteral("borrar-liquidacion"), QStringLiteral("borrar-liquidacion <idliquidacion>"),
                [](QStringList argumentos) {
                    if (argumentos.size() != 1)
                        throw ErrorUso(QStringLiteral("borrar-liquidacion necesita el número de liquidación."));
                    const qint64 id = idLiquidacion(argumentos[0]);
                    return conModulo([&](TDModule1 &modulo) { return borrarLiquidacion(modulo, id); });
                });
    cli.agregar(QStringLiteral("recibo-numero"), QStringLiteral("recibo-numero <idliquidacion>"),
                [](QStringList argumentos) {
                    if (argumentos.size() != 1)
                        throw ErrorUso(QStringLiteral("recibo-numero necesita el número de liquidación."));
                    const qint64 id = idLiquidacion(argumentos[0]);
                    // Only the module's database is needed to issue the number.
                    return conModulo([&](TDModule1 &modulo) { return reciboNumero(modulo.db(), id); });
                });
}

}  // namespace tenvora
