/*
 * Builds the report commands of the command line: the rent report, upcoming contract expirations,
 * the cash book, listings of people or contracts and address labels. Each command turns its
 * options into a request, checking dates, words and numbers with the helpers here so bad input
 * becomes ErrorUso before the database is opened. The helpers then load the matching model,
 * convert its rows and totals into JSON and, when the user gave a path, write PDF or CSV copies. A
 * report or listing with no rows answers a message instead of writing files. Amounts always leave
 * rounded to two places, and an absent optional amount becomes JSON null.
 */
#include "cli/enlaoficina.h"

#include "core/configuracionlocal.h"
#include "core/exportacioncsv.h"
#include "core/fechas.h"
#include "core/moneda.h"
#include "core/reloj.h"
#include "documents/encabezadooficina.h"
#include "documents/etiquetaspersonas.h"
#include "documents/exportadorpdf.h"
#include "documents/listadocontratos.h"
#include "documents/listadopersonas.h"
#include "documents/rangoperiodo.h"
#include "documents/reportealquileres.h"
#include "documents/vencimientoscontratos.h"
#include "settlements/modelolibrocaja.h"
#include "shell/actividadregistros.h"
#include "shell/listacontratos.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tenvora {

namespace {

QJsonValue importe(Monto m)
{
    return m.redondeado(2).aDouble();
}

QJsonValue importe(const std::optional<Monto> &m)
{
    // An absent amount becomes JSON null, so a missing value is not shown as 0.
    return m ? importe(*m) : QJsonValue(QJsonValue::Null);
}

// One of fixed words (without regard to case), as its position.
int palabra(const QString &texto, const QString &que, const QStringList &palabras)
{
    for (int i = 0; i < palabras.size(); ++i)
        if (palabras.at(i).compare(texto, Qt::CaseInsensitive) == 0)
            return i;
    // The usage error lists every accepted word joined by "|".
    throw ErrorUso(QStringLiteral("%1 debe ser %2: \"%3\".").arg(que, palabras.join(QLatin1Char('|')), texto));
}

// A display date from the command line, as yyyymmdd.
QString fecha(const QString &texto, const QString &opcion)
{
    if (!EsFechaValida(texto))
        throw ErrorUso(QStringLiteral("%1 debe ser una fecha dd/mm/aaaa: \"%2\".").arg(opcion, texto));
    return FechaAAAAMMDD(texto);
}

qint64 entero(const QString &texto, const QString &opcion)
{
    bool ok = false;
    // Any text that is not a whole number, such as "12a", is a usage error naming the option.
    const qint64 n = texto.toLongLong(&ok);
    if (!ok)
        throw ErrorUso(QStringLiteral("%1 debe ser un número entero: \"%2\".").arg(opcion, texto));
    return n;
}

// "--moneda M": one of the five currencies by name.
std::optional<TMoneda> moneda(const QString &texto)
{
    // An absent option means no currency was chosen.
    if (texto.isEmpty())
        return std::nullopt;
    const int i = TMoneda::indice(texto);
    if (i < 0) {
        QStringList nombres;
        for (const TMoneda &m : TMoneda::conocidas())
            nombres << m.nombre;
        throw ErrorUso(QStringLiteral("--moneda debe ser %1: \"%2\".").arg(nombres.join(QLatin1Char('|')), texto));
    }
    // The index found by name picks the currency from the same known list it was searched in.
    return TMoneda::conocidas().at(i);
}

void escribirPdf(const Documento &documento, const QString &archivo)
{
    QString error;
    // An empty path means no PDF was asked for; the writer's own error text becomes the refusal.
    if (!archivo.isEmpty() && !ExportadorPdf::escribir(documento, archivo, &error))
        throw ErrorRechazo(error);
}

void escribirCsv(const TablaLista &tabla, const QString &archivo)
{
    // An empty path means no CSV was asked for.
    if (!archivo.isEmpty() && !ExportarListaCSV(tabla, archivo))
        throw ErrorRechazo(TextoNoSePudoEscribir(archivo));
}

// A listing's rows answered with its PDF and CSV copies written.
void escribirListado(const ReporteListado &reporte, const QString &pdf, const QString &csv)
{
    escribirPdf(reporte.documento(), pdf);
    escribirCsv(reporte.tabla(), csv);
}

// Reports --------------------------------------------------------------------

struct PedidoReporte {
    // Every field starts as the command line's default: all rents and no files.
    TipoReporteAlquileres tipo = TipoReporteAlquileres::Todos;
    ParametrosReporte parametros;
    QString pdf;
    QString csv;
};

PedidoReporte pedidoReporte(QStringList argumentos)
{
    PedidoReporte p;
    const QString pdf = tomarValor(argumentos, QStringLiteral("--pdf"));
    const QString csv = tomarValor(argumentos, QStringLiteral("--csv"));
    p.pdf = pdf;
    p.csv = csv;
    ParametrosReporte &r = p.parametros;
    // Both bounds are read as periods, not days.
    r.fechainicio = periodoArgumento(tomarValor(argumentos, QStringLiteral("--desde")), QStringLiteral("--desde"));
    r.fechafin = periodoArgumento(tomarValor(argumentos, QStringLiteral("--hasta")), QStringLiteral("--hasta"));
    // Empty parts are skipped, so "3,,5" gives ids 3 and 5 and an absent option gives none.
    for (const QString &id : tomarValor(argumentos, QStringLiteral("--inmuebles")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        r.lista_idinmuebles << entero(id, QStringLiteral("--inmuebles"));
    const QString propietario = tomarValor(argumentos, QStringLiteral("--propietario"));
    if (!propietario.isEmpty())
        r.idpropietario = entero(propietario, QStringLiteral("--propietario"));
    for (const QString &t : tomarValor(argumentos, QStringLiteral("--tipos-factura")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qint64 codigo = entero(t, QStringLiteral("--tipos-factura"));
        // Only codes 0 to 3 are accepted before the cast to TipoFactura.
        if (codigo < 0 || codigo > 3)
            throw ErrorUso(QStringLiteral("--tipos-factura lleva códigos de 0 a 3: \"%1\".").arg(t));
        r.indicesFacturasSeleccionadas << static_cast<TipoFactura>(codigo);
    }
    const QString orden = tomarValor(argumentos, QStringLiteral("--orden"));
    // One is added to the word's position, so carpeta gives 1 and propietario gives 5.
    if (!orden.isEmpty())
        r.ordenCampo = static_cast<OrdenReporte>(
            1 + palabra(orden, QStringLiteral("--orden"),
                        {QStringLiteral("carpeta"), QStringLiteral("codigo"), QStringLiteral("direccion"),
                         QStringLiteral("inquilino"), QStringLiteral("propietario")}));
    r.descendente = tomarOpcion(argumentos, QStringLiteral("--descendente"));
    r.moneda = moneda(tomarValor(argumentos, QStringLiteral("--moneda")));
    // After every option is taken, exactly one word must remain: the report type.
    if (argumentos.size() != 1)
        throw ErrorUso(QStringLiteral("reporte necesita el tipo: todos, adeudados, cobrados o pendientes."));
    p.tipo = static_cast<TipoReporteAlquileres>(
        palabra(argumentos.first(), QStringLiteral("El reporte"),
                {QStringLiteral("todos"), QStringLiteral("adeudados"), QStringLiteral("cobrados"),
                 QStringLiteral("pendientes")}));
    return p;
}

QJsonObject filaReporte(const FilaReporteAlquileres &f, bool pendientes)
{
    QJsonObject o{{QStringLiteral("carpeta"), f.codigo_interno},
                  {QStringLiteral("inmueble"), f.direccion()},
                  {QStringLiteral("propietario"), f.nombre_propietario},
                  {QStringLiteral("inquilino"), f.nombre_inquilino},
                  {QStringLiteral("telefono"), f.telefono_inquilino},
                  {QStringLiteral("mes"), f.mes_pago},
                  {QStringLiteral("cuota"), f.cuota},
                  {QStringLiteral("total"), importe(f.monto_total)},
                  {QStringLiteral("pagado"), importe(f.monto_pagado)},
                  {QStringLiteral("desglose"), f.conDesglose() ? f.desglose() : QString()}};
    // Rows of the owners' pending report carry only the commission, besides the shared fields.
    if (pendientes) {
        o.insert(QStringLiteral("comision"), importe(f.comision));
        return o;
    }
    // Every other report adds the debt, invoice letter, net, VAT, fees and the owner's settlement.
    o.insert(QStringLiteral("debe"), importe(f.monto_debe));
    o.insert(QStringLiteral("factura"), LetraTipoFactura(f.tipo_factura_honorarios));
    o.insert(QStringLiteral("neto"), importe(f.neto));
    o.insert(QStringLiteral("iva"), importe(f.impuesto));
    o.insert(QStringLiteral("honorarios"), importe(f.comision));
    o.insert(QStringLiteral("liquidacionPropietario"), importe(f.liquidacion_propietario));
    return o;
}

QJsonObject reporte(TDModule1 &modulo, PedidoReporte p)
{
    BaseDatos &db = modulo.db();
    // Amounts in different currencies can't be added, so a choice is required once more than one
    // is in use.
    if (!p.parametros.moneda && GetCantidadMonedasEnUso(db) > 1)
        throw ErrorRechazo(QStringLiteral("Los contratos usan más de una moneda: indique --moneda."));
    // A range the report refuses leaves no audit line.
    const ReporteAlquileres r = ReporteAlquileres::generar(db, p.tipo, p.parametros);
    modulo.NuevaAccionHistorial(TextoHistorialReporte(p.parametros.fechainicio, p.parametros.fechafin));
    const bool pendientes = p.tipo == TipoReporteAlquileres::PendientesPropietario;
    QJsonArray filas;
    for (const FilaReporteAlquileres &f : r.filas())
        filas.append(filaReporte(f, pendientes));
    const TotalesReporteAlquileres t = r.totales();
    QJsonObject totales{{QStringLiteral("total"), importe(t.total)},
                        {QStringLiteral("pagado"), importe(t.pagado)},
                        {QStringLiteral("honorarios"), importe(t.honorarios)}};
    // The pending report's totals hold only total, paid and fees, as its rows do.
    if (!pendientes) {
        totales.insert(QStringLiteral("debe"), importe(t.debe));
        totales.insert(QStringLiteral("neto"), importe(t.neto));
        totales.insert(QStringLiteral("iva"), importe(t.iva));
    }
    QJsonObject respuesta{{QStringLiteral("titulo"), r.titulo()},
                          {QStringLiteral("filas"), filas},
                          {QStringLiteral("totales"), totales}};
    // An empty report answers its message and writes neither PDF nor CSV, even when paths were
    // given.
    if (r.vacio()) {
        respuesta.insert(QStringLiteral("mensaje"), r.mensajeSinResultados());
        return respuesta;
    }
    // The PDF carries the office's printed header; the CSV is written from the report's own table.
    escribirPdf(*r.informe(EncabezadoImpresoDeLaOficina(db, {})), p.pdf);
    escribirCsv(r.tabla(), p.csv);
    return respuesta;
}

// Upcoming expirations ---------------------------------------------------------

QJsonArray vencimientos(BaseDatos &db, const QString &desde, const QString &hasta)
{
    QJsonArray filas;
    const VencimientosContratos vencimientos = VencimientosContratos::cargar(db, desde, hasta);
    // Expiry dates leave in dd/mm/aaaa, as the office displays them.
    for (const ContratoPorVencer &c : vencimientos.contratos())
        filas.append(QJsonObject{{QStringLiteral("idcontrato"), c.idcontrato},
                                 {QStringLiteral("carpeta"), c.codigo_interno},
                                 {QStringLiteral("fechaVencimiento"), FechaDDMMAAAA(c.fecha_vencimiento)},
                                 {QStringLiteral("inmueble"), c.inmueble},
                                 {QStringLiteral("inquilino"), c.inquilino},
                                 {QStringLiteral("telefonoInquilino"), c.telefono_inquilino},
                                 {QStringLiteral("propietario"), c.propietario},
                                 {QStringLiteral("telefonoPropietario"), c.telefono_propietario}});
    return filas;
}

// Cash book ------------------------------------------------------------------

const QStringList &periodosCaja()
{
    // Word order follows PeriodoCaja, since caja casts the position found; the usage text is built
    // from the same list.
    static const QStringList palabras = {QStringLiteral("hoy"),           QStringLiteral("ayer"),
                                         QStringLiteral("ultimos-7-dias"), QStringLiteral("semana-actual"),
                                         QStringLiteral("semana-pasada"),  QStringLiteral("ultimos-30-dias"),
                                         QStringLiteral("mes-actual"),     QStringLiteral("mes-pasado")};
    return palabras;
}

struct PedidoCaja {
    QString desde;
    QString hasta;
    QString periodo;
    QString inmueble;
    QString persona;
    std::optional<TMoneda> moneda;
    QString usuario;
    QString csv;
};

QJsonObject lineaCaja(const LineaCaja &l)
{
    const QStringList c = LibroCaja::celdas(l);
    // An empty payment text becomes JSON null.
    const auto texto = [](const QString &t) { return t.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(t); };
    return {{QStringLiteral("idliquidacion"), l.id},
            {QStringLiteral("idcontrato"), l.idcontrato},
            {QStringLiteral("carpeta"), l.carpeta},
            {QStringLiteral("codigoInterno"), l.codigo_interno_2},
            {QStringLiteral("cuota"), l.cuota},
            {QStringLiteral("periodo"), c[LibroCaja::Periodo]},
            {QStringLiteral("alquiler"), importe(l.monto_alquiler)},
            {QStringLiteral("punitorios"), importe(l.punitorios)},
            {QStringLiteral("adicionalesInquilino"), importe(l.adicionales_inquilino)},
            {QStringLiteral("descuentosInquilino"), importe(l.descuentos_inquilino)},
            {QStringLiteral("cobradoInquilino"), importe(l.cobradoInquilino)},
            {QStringLiteral("pagoInquilino"), texto(l.pagoInquilino)},
            {QStringLiteral("adicionalesPropietario"), importe(l.adicionales_propietario)},
            {QStringLiteral("descuentosPropietario"), importe(l.descuentos_propietario)},
            {QStringLiteral("pagadoPropietario"), importe(l.pagadoPropietario)},
            {QStringLiteral("pagoPropietario"), texto(l.pagoPropietario)},
            {QStringLiteral("neto"), importe(l.neto)},
            {QStringLiteral("iva"), importe(l.iva)},
            {QStringLiteral("honorarios"), importe(l.honorarios)},
            {QStringLiteral("inmueble"), l.inmueble},
            {QStringLiteral("propietario"), l.propietario},
            {QStringLiteral("inquilino"), l.inquilino}};
}

QJsonObject caja(BaseDatos &db, const PedidoCaja &p)
{
    ModeloLibroCaja modelo(db);
    modelo.desde = p.desde;
    modelo.hasta = p.hasta;
    modelo.inmueble = p.inmueble;
    modelo.persona = p.persona;
    modelo.ampliarMontos = true;
    // The model stores the currency by its index among the known currencies.
    if (p.moneda)
        modelo.moneda = TMoneda::indice(p.moneda->nombre);
    // An unknown user name refuses the command before anything is listed.
    if (!p.usuario.isEmpty() && !modelo.elegirUsuario(p.usuario))
        throw ErrorRechazo(QStringLiteral("No existe el usuario %1.").arg(p.usuario));
    // The named period is applied after the typed bounds are set.
    if (!p.periodo.isEmpty())
        modelo.fijarPeriodo(static_cast<PeriodoCaja>(palabra(p.periodo, QStringLiteral("--periodo"), periodosCaja())));
    // Listing fills the book; the rows, totals and record count below are read from it afterwards.
    modelo.listar();
    QJsonArray filas;
    for (const LineaCaja &l : modelo.libro().lineas())
        filas.append(lineaCaja(l));
    const TotalesCaja t = modelo.totales();
    // With no records no CSV is written and no error is raised.
    if (!p.csv.isEmpty() && modelo.registros() > 0 && !modelo.exportar(p.csv))
        throw ErrorRechazo(QStringLiteral("No se pudo escribir el archivo ") + p.csv);
    // The bounds returned are the model's after listing, so a chosen period shows the dates it
    // stands for.
    return {{QStringLiteral("desde"), modelo.desde},
            {QStringLiteral("hasta"), modelo.hasta},
            {QStringLiteral("filas"), filas},
            {QStringLiteral("totales"), QJsonObject{{QStringLiteral("cobradoInquilinos"), importe(t.cobradoInquilinos)},
                                                    {QStringLiteral("pagadoPropietarios"), importe(t.pagadoPropietarios)},
                                                    {QStringLiteral("neto"), importe(t.neto)},
                                                    {QStringLiteral("iva"), importe(t.iva)},
                                                    {QStringLiteral("honorarios"), importe(t.honorarios)}}},
            {QStringLiteral("registros"), modelo.registros()}};
}

// Listings and labels ---------------------------------------------------------

QJsonObject listadoPersonas(BaseDatos &db, int tipo, bool activos, const QString &pdf, const QString &csv)
{
    // Without --activos the set stays empty, so no id restriction is passed to the listing.
    std::optional<QSet<qint64>> ids;
    if (activos) {
        const ActividadRegistros actividad = ActividadRegistros::Cargar(db, FechaHoy());
        // Type 1 uses owners, 2 tenants and any other value guarantors, all active on today's
        // date.
        ids = tipo == 1 ? actividad.propietarios : tipo == 2 ? actividad.inquilinos : actividad.garantes;
    }
    const ListadoPersonas listado = ListadoPersonas::cargar(db, tipo, ids);
    QJsonArray filas;
    for (const PersonaListada &p : listado.personas())
        filas.append(QJsonObject{{QStringLiteral("id"), p.id},
                                 {QStringLiteral("apellido"), p.apellido},
                                 {QStringLiteral("direccion"), p.direccion},
                                 {QStringLiteral("telefonos"), p.telefonos},
                                 {QStringLiteral("email"), p.email}});
    QJsonObject respuesta{{QStringLiteral("titulo"), listado.titulo()}, {QStringLiteral("filas"), filas}};
    // An empty listing answers a message and writes no files.
    if (listado.vacio()) {
        respuesta.insert(QStringLiteral("mensaje"), kNoHayInformacion);
        return respuesta;
    }
    escribirListado(*listado.informe(EncabezadoImpresoDeLaOficina(db, {})), pdf, csv);
    return respuesta;
}

QJsonObject listadoContratos(BaseDatos &db, bool activos, const QString &pdf, const QString &csv)
{
    ListaContratos lista;
    lista.cargar(db);
    FiltroContratos filtro;
    filtro.condicion = activos ? CondicionContratos::Activos : CondicionContratos::Todos;
    std::vector<qint64> ids;
    // The search returns row positions in the loaded list; each one is turned into its contract id
    // before the printable listing is loaded.
    for (const int fila : lista.buscar(db, filtro))
        ids.push_back(lista.fila(fila).contrato.id);
    const ListadoContratos listado = ListadoContratos::cargar(db, ids);
    QJsonArray filas;
    for (const ContratoListado &c : listado.contratos())
        filas.append(QJsonObject{{QStringLiteral("idcontrato"), c.id},
                                 {QStringLiteral("carpeta"), c.carpetaCodigoInterno},
                                 {QStringLiteral("inmueble"), c.inmueble},
                                 {QStringLiteral("inquilino"), c.inquilino},
                                 {QStringLiteral("telefonoInquilino"), c.telInquilino},
                                 {QStringLiteral("propietario"), c.propietario},
                                 {QStringLiteral("telefonoPropietario"), c.telPropietario},
                                 {QStringLiteral("fechaComienzo"), c.fechaComienzo},
                                 {QStringLiteral("fechaVencimiento"), c.fechaVencimiento},
                                 {QStringLiteral("comision"), c.comision}});
    QJsonObject respuesta{{QStringLiteral("titulo"), ListadoContratos::kTitulo}, {QStringLiteral("filas"), filas}};
    if (listado.vacio()) {
        respuesta.insert(QStringLiteral("mensaje"), kNoHayInformacion);
        return respuesta;
    }
    escribirListado(*listado.informe(EncabezadoImpresoDeLaOficina(db, {})), pdf, csv);
    return respuesta;
}

QJsonObject etiquetas(BaseDatos &db, int tipo, const QString &pdf)
{
    // Labels are loaded and laid out into pages before the PDF is written.
    const EtiquetasPersonas e = EtiquetasPersonas::cargar(db, tipo);
    const std::unique_ptr<DocumentoPaginas> documento = e.documento();
    escribirPdf(*documento, pdf);
    // The answer reports how many labels and pages were produced and where the PDF went.
    return {{QStringLiteral("etiquetas"), static_cast<int>(e.etiquetas().size())},
            {QStringLiteral("paginas"), documento->cantidadPaginas()},
            {QStringLiteral("pdf"), pdf}};
}

}  // namespace

void registrarComandosInformes(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("reporte"),
                QStringLiteral("reporte todos|adeudados|cobrados|pendientes --desde aaaamm --hasta aaaamm"
                               " [--inmuebles id,...] [--propietario id] [--tipos-factura n,...] [--moneda M]"
                               " [--orden carpeta|codigo|direccion|inquilino|propietario] [--descendente]"
                               " [--pdf F] [--csv F]"),
                [](QStringList argumentos) {
                    // The arguments are moved in, since the request parser consumes them.
                    const PedidoReporte pedido = pedidoReporte(std::move(argumentos));
                    return conModulo([&](TDModule1 &modulo) { return reporte(modulo, pedido); });
                });
    cli.agregar(QStringLiteral("vencimientos"), QStringLiteral("vencimientos [--desde dd/mm/aaaa] [--hasta dd/mm/aaaa]"),
                [](QStringList argumentos) {
                    const QString desde = tomarValor(argumentos, QStringLiteral("--desde"));
                    const QString hasta = tomarValor(argumentos, QStringLiteral("--hasta"));
                    sinArgumentosRestantes(argumentos);
                    // The window's own proposal: from today to the end-of-contract alarm's days ahead.
                    const QDate hoy = Reloj::hoy();
                    // A typed bound is validated and converted to aaaammdd; an absent start is
                    // today.
                    const QString inicio = desde.isEmpty() ? FechaHoy() : fecha(desde, QStringLiteral("--desde"));
                    // An absent end is today plus the days configured for the contract expiry
                    // alarm.
                    const QString fin =
                        hasta.isEmpty()
                            ? hoy.addDays(ConfiguracionLocal().alarmaDiasVencimientoContrato()).toString(QStringLiteral("yyyyMMdd"))
                            : fecha(hasta, QStringLiteral("--hasta"));
                    return enLaOficina([&](BaseDatos &db) { return vencimientos(db, inicio, fin); });
                });
    cli.agregar(QStringLiteral("caja"),
                QStringLiteral("caja [--desde dd/mm/aaaa] [--hasta dd/mm/aaaa] [--periodo ") +
                    periodosCaja().join(QLatin1Char('|')) +
                    QStringLiteral("] [--inmueble T] [--persona T] [--moneda M] [--usuario nombre] [--csv F]"),
                [](QStringList argumentos) {
                    PedidoCaja p;
                    p.desde = tomarValor(argumentos, QStringLiteral("--desde"));
                    p.hasta = tomarValor(argumentos, QStringLiteral("--hasta"));
                    p.periodo = tomarValor(argumentos, QStringLiteral("--periodo"));
                    p.inmueble = tomarValor(argumentos, QStringLiteral("--inmueble"));
                    p.persona = tomarValor(argumentos, QStringLiteral("--persona"));
                    p.moneda = moneda(tomarValor(argumentos, QStringLiteral("--moneda")));
                    p.usuario = tomarValor(argumentos, QStringLiteral("--usuario"));
                    p.csv = tomarValor(argumentos, QStringLiteral("--csv"));
                    sinArgumentosRestantes(argumentos);
                    // Dates are only validated here; the request keeps the typed dd/mm/aaaa text.
                    for (const auto &[texto, opcion] : {std::pair{p.desde, "--desde"}, std::pair{p.hasta, "--hasta"}})
                        if (!texto.isEmpty())
                            fecha(texto, QString::fromLatin1(opcion));
                    // The period word is checked now so a bad word fails before the database is
                    // opened.
                    if (!p.periodo.isEmpty())
                        palabra(p.periodo, QStringLiteral("--periodo"), periodosCaja());
                    return enLaOficina([&](BaseDatos &db) { return caja(db, p); });
                });
    cli.agregar(QStringLiteral("listado"),
                QStringLiteral("listado propietarios|inquilinos|garantes|contratos [--activos] [--pdf F] [--csv F]"),
                [](QStringList argumentos) {
                    const bool activos = tomarOpcion(argumentos, QStringLiteral("--activos"));
                    const QString pdf = tomarValor(argumentos, QStringLiteral("--pdf"));
                    const QString csv = tomarValor(argumentos, QStringLiteral("--csv"));
                    if (argumentos.size() != 1)
                        throw ErrorUso(QStringLiteral("listado necesita qué listar: propietarios, inquilinos, garantes o contratos."));
                    const int que = palabra(argumentos.first(), QStringLiteral("El listado"),
                                            {QStringLiteral("propietarios"), QStringLiteral("inquilinos"),
                                             QStringLiteral("garantes"), QStringLiteral("contratos")});
                    return enLaOficina([&](BaseDatos &db) {
                        // Position 3 is contracts; the other positions, plus one, give person
                        // types 1 to 3.
                        return que == 3 ? listadoContratos(db, activos, pdf, csv)
                                        : listadoPersonas(db, que + 1, activos, pdf, csv);
                    });
                });
    cli.agregar(QStringLiteral("etiquetas"), QStringLiteral("etiquetas propietarios|inquilinos --pdf F"),
                [](QStringList argumentos) {
                    const QString pdf = tomarValor(argumentos, QStringLiteral("--pdf"));
                    // A PDF path is required because labels are produced only as a file.
                    if (argumentos.size() != 1 || pdf.isEmpty())
                        throw ErrorUso(QStringLiteral("etiquetas necesita propietarios o inquilinos y --pdf."));
                    // One is added to the position, so propietarios gives 1 and inquilinos gives
                    // 2.
                    const int tipo = 1 + palabra(argumentos.first(), QStringLiteral("El tipo de etiquetas"),
                                                 {QStringLiteral("propietarios"), QStringLiteral("inquilinos")});
                    return enLaOficina([&](BaseDatos &db) { return etiquetas(db, tipo, pdf); });
                });
}

}  // namespace tenvora
