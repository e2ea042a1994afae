/*
 * Reads and writes vouchers in comprobante_fe and their optional key/value rows in
 * comprobante_datosopcionales_fe, and reads the XML logged in comprobante_xml_fe. The finders
 * build a WHERE clause from the filter fields that are set and bind each value as a named
 * parameter. All of them go through leer, which turns rows into TComprobanteE with desdeFila and
 * then runs one more query per voucher for its optional data. Writing follows the voucher's life:
 * guardarComprobante first, which sets the id, then guardarResultadoCAE and
 * guardarArchivoComprobante, which both match on that id.
 */
#include "invoicing/comprobantesfe.h"

#include "core/basedatos.h"
#include "core/fechas.h"

namespace tenvora {

namespace {

// Every column that desdeFila reads by name must be listed here; their order does not matter. The
// optional data and mensajeError are not columns.
const QString kColumnas = QStringLiteral(
    "id, tipo, punto_de_venta, numero, fecha_emision, fecha_vencimiento, periodo_desde, periodo_hasta, concepto, "
    "emisor_cuit, cliente_tipo_documento, cliente_numero_documento, cliente_nombre, cliente_direccion, "
    "cliente_condicion_iva, importe_neto, importe_neto_no_gravado, importe_exento, importe_tributos, importe_iva, "
    "importe_total, moneda, moneda_cotizacion, cae, cae_resultado, cae_vencimiento, idcontrato, idliquidacion, "
    "idcomprobante_asociado, archivo");

// Builds a voucher from row i; a null column reads as 0 or empty text through QVariant's
// conversions.
TComprobanteE desdeFila(const Filas &f, int i)
{
    auto v = [&](const char *c) { return f.valor(i, QString::fromLatin1(c)); };
    TComprobanteE c;
    c.id = v("id").toLongLong();
    c.tipo = v("tipo").toInt();
    c.puntoDeVenta = v("punto_de_venta").toInt();
    c.numero = v("numero").toLongLong();
    c.fechaEmision = v("fecha_emision").toString();
    c.fechaVencimiento = v("fecha_vencimiento").toString();
    c.periodoDesde = v("periodo_desde").toString();
    c.periodoHasta = v("periodo_hasta").toString();
    c.concepto = v("concepto").toInt();
    c.emisorCUIT = v("emisor_cuit").toString();
    c.clienteTipoDocumento = v("cliente_tipo_documento").toInt();
    c.clienteNroDocumento = v("cliente_numero_documento").toString();
    c.clienteNombre = v("cliente_nombre").toString();
    c.clienteDireccion = v("cliente_direccion").toString();
    c.clienteCondicionFrenteAlIVA = v("cliente_condicion_iva").toString();
    // guardarComprobante writes amounts as doubles, so each one is rounded back to two decimals
    // when read.
    c.importeNetoGravado = Monto::desdeValorBase(v("importe_neto")).redondeado(2);
    c.importeNetoNoGravado = Monto::desdeValorBase(v("importe_neto_no_gravado")).redondeado(2);
    c.importeExento = Monto::desdeValorBase(v("importe_exento")).redondeado(2);
    c.importeTributos = Monto::desdeValorBase(v("importe_tributos")).redondeado(2);
    c.importeIVA = Monto::desdeValorBase(v("importe_iva")).redondeado(2);
    c.importeTotal = Monto::desdeValorBase(v("importe_total")).redondeado(2);
    // The currency code is taken as stored, not passed through setMoneda.
    c.moneda = v("moneda").toString();
    c.monedaCotizacion = v("moneda_cotizacion").toDouble();
    c.cae = v("cae").toString();
    c.caeResultado = v("cae_resultado").toString();
    c.caeFechaVencimiento = v("cae_vencimiento").toString();
    c.idcontrato = v("idcontrato").toLongLong();
    c.idliquidacion = v("idliquidacion").toLongLong();
    c.idComprobanteAsociado = v("idcomprobante_asociado").toLongLong();
    c.archivo = v("archivo").toString();
    return c;
}

}  // namespace

void ComprobantesFE::guardarComprobante(TComprobanteE &c)
{
    // The voucher row and its optional rows are written while this one Transaccion is held.
    Transaccion t(m_db);
    // The CAE columns are left out; guardarResultadoCAE fills them once AFIP answers. The returned
    // id is set on the voucher before the optional rows are written, because they need it as their
    // foreign key.
    c.id = m_db.insertar(
        QStringLiteral("INSERT INTO comprobante_fe (tipo, punto_de_venta, numero, fecha_emision, fecha_vencimiento, "
                       "periodo_desde, periodo_hasta, concepto, emisor_cuit, cliente_tipo_documento, "
                       "cliente_numero_documento, cliente_nombre, cliente_direccion, cliente_condicion_iva, "
                       "importe_neto, importe_neto_no_gravado, importe_exento, importe_tributos, importe_iva, "
                       "importe_total, moneda, moneda_cotizacion, idcontrato, idliquidacion, idcomprobante_asociado, "
                       "archivo) VALUES (:tipo, :pv, :numero, :emision, :vencimiento, :desde, :hasta, :concepto, "
                       ":emisor, :tipodoc, :nrodoc, :nombre, :direccion, :condicion, :neto, :nogravado, :exento, "
                       ":tributos, :iva, :total, :moneda, :cotizacion, :idcontrato, :idliquidacion, :asociado, "
                       ":archivo)"),
        {{QStringLiteral(":tipo"), c.tipo},
         {QStringLiteral(":pv"), c.puntoDeVenta},
         {QStringLiteral(":numero"), c.numero},
         {QStringLiteral(":emision"), c.fechaEmision},
         {QStringLiteral(":vencimiento"), c.fechaVencimiento},
         {QStringLiteral(":desde"), c.periodoDesde},
         {QStringLiteral(":hasta"), c.periodoHasta},
         {QStringLiteral(":concepto"), c.concepto},
         {QStringLiteral(":emisor"), c.emisorCUIT},
         {QStringLiteral(":tipodoc"), c.clienteTipoDocumento},
         {QStringLiteral(":nrodoc"), c.clienteNroDocumento},
         {QStringLiteral(":nombre"), c.clienteNombre},
         {QStringLiteral(":direccion"), c.clienteDireccion},
         {QStringLiteral(":condicion"), c.clienteCondicionFrenteAlIVA},
         {QStringLiteral(":neto"), c.importeNetoGravado.aDouble()},
         {QStringLiteral(":nogravado"), c.importeNetoNoGravado.aDouble()},
         {QStringLiteral(":exento"), c.importeExento.aDouble()},
         {QStringLiteral(":tributos"), c.importeTributos.aDouble()},
         {QStringLiteral(":iva"), c.importeIVA.aDouble()},
         {QStringLiteral(":total"), c.importeTotal.aDouble()},
         {QStringLiteral(":moneda"), c.moneda},
         {QStringLiteral(":cotizacion"), c.monedaCotizacion},
         {QStringLiteral(":idcontrato"), c.idcontrato},
         {QStringLiteral(":idliquidacion"), c.idliquidacion},
         {QStringLiteral(":asociado"), c.idComprobanteAsociado},
         {QStringLiteral(":archivo"), c.archivo}});
    // One row per optional datum, in list order, so reading them back ordered by id keeps that
    // order.
    for (const TClaveValorS &o : c.opcionales)
        m_db.insertar(QStringLiteral("INSERT INTO comprobante_datosopcionales_fe (idcomprobante_fe, clave, valor) "
                                     "VALUES (:id, :clave, :valor)"),
                      {{QStringLiteral(":id"), c.id}, {QStringLiteral(":clave"), o.clave}, {QStringLiteral(":valor"), o.valor}});
}

void ComprobantesFE::guardarResultadoCAE(const TComprobanteE &c)
{
    // A rejected voucher keeps whatever cae_vencimiento the row already has.
    if (c.aprobado())
        m_db.ejecutar(QStringLiteral("UPDATE comprobante_fe SET cae = :cae, cae_resultado = :res, cae_vencimiento = :vto "
                                     "WHERE id = :id"),
                      {{QStringLiteral(":cae"), c.cae}, {QStringLiteral(":res"), c.caeResultado},
                       {QStringLiteral(":vto"), c.caeFechaVencimiento}, {QStringLiteral(":id"), c.id}});
    else
        m_db.ejecutar(QStringLiteral("UPDATE comprobante_fe SET cae = :cae, cae_resultado = :res WHERE id = :id"),
                      {{QStringLiteral(":cae"), c.cae}, {QStringLiteral(":res"), c.caeResultado}, {QStringLiteral(":id"), c.id}});
}

void ComprobantesFE::guardarArchivoComprobante(const TComprobanteE &c)
{
    // Matches on c.id, so the voucher must have been saved first.
    m_db.ejecutar(QStringLiteral("UPDATE comprobante_fe SET archivo = :archivo WHERE id = :id"),
                  {{QStringLiteral(":archivo"), c.archivo}, {QStringLiteral(":id"), c.id}});
}

QList<TComprobanteE> ComprobantesFE::buscar(const FiltroComprobantes &filtro, bool soloAprobados, const QString &orden,
                                            int limite)
{
    QStringList condiciones;
    Parametros p;
    // A value under 1 adds no condition. The column name doubles as the parameter name, so "tipo"
    // binds as ":tipo"; column names come only from the literals below.
    auto filtrar = [&](qint64 valor, const char *columna) {
        if (valor < 1)
            return;
        const QString nombre = QStringLiteral(":") + QString::fromLatin1(columna);
        condiciones << QString::fromLatin1(columna) + QStringLiteral(" = ") + nombre;
        p.emplace_back(nombre, valor);
    };
    filtrar(filtro.id, "id");
    filtrar(filtro.numero, "numero");
    filtrar(filtro.tipo, "tipo");
    filtrar(filtro.puntoDeVenta, "punto_de_venta");
    filtrar(filtro.idcontrato, "idcontrato");
    filtrar(filtro.idliquidacion, "idliquidacion");
    filtrar(filtro.idComprobanteAsociado, "idcomprobante_asociado");
    // Case-insensitive, like TComprobanteE::aprobado.
    if (soloAprobados)
        condiciones << QStringLiteral("UPPER(cae_resultado) = 'A'");
    QString sql = QStringLiteral("SELECT ") + kColumnas + QStringLiteral(" FROM comprobante_fe");
    if (!condiciones.isEmpty())
        sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    // orden is inserted as SQL text, not bound; the callers here pass "id" or "id DESC".
    sql += QStringLiteral(" ORDER BY ") + orden;
    // A limit of 0 or less returns every match. For example, tipo 6 and point of sale 4, approved
    // only, with limit 1, give "WHERE tipo = :tipo AND punto_de_venta = :punto_de_venta AND
    // UPPER(cae_resultado) = 'A' ORDER BY id DESC LIMIT 1".
    if (limite > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limite);
    return leer(sql, p);
}

QList<TComprobanteE> ComprobantesFE::leer(const QString &sql, const Parametros &p)
{
    const Filas f = m_db.consultar(sql, p);
    QList<TComprobanteE> lista;
    for (int i = 0; i < f.cantidad(); ++i) {
        TComprobanteE c = desdeFila(f, i);
        // One query per voucher read; ordering by id returns the optional data in the order
        // guardarComprobante inserted it.
        const Filas o = m_db.consultar(
            QStringLiteral("SELECT clave, valor FROM comprobante_datosopcionales_fe WHERE idcomprobante_fe = :id ORDER BY id"),
            {{QStringLiteral(":id"), c.id}});
        for (int j = 0; j < o.cantidad(); ++j)
            c.opcionales.append({o.valor(j, QStringLiteral("clave")).toString(), o.valor(j, QStringLiteral("valor")).toString()});
        lista.append(c);
    }
    return lista;
}

QList<TComprobanteE> ComprobantesFE::listar(const FiltroListaComprobantes &filtro)
{
    QStringList condiciones;
    Parametros p;
    if (!filtro.todos)
        condiciones << QStringLiteral("UPPER(cae_resultado) = 'A'");
    // Blank text adds no condition. Otherwise INSTR on the column cast to text matches any value
    // that contains the trimmed text, so number "12" finds 12, 120 and 312.
    auto contiene = [&](const QString &valor, const char *columna, const char *nombre) {
        if (valor.trimmed().isEmpty())
            return;
        condiciones << QStringLiteral("INSTR(CAST(%1 AS TEXT), :%2) > 0").arg(QString::fromLatin1(columna), QString::fromLatin1(nombre));
        p.emplace_back(QStringLiteral(":") + QString::fromLatin1(nombre), valor.trimmed());
    };
    contiene(filtro.puntoDeVenta, "punto_de_venta", "pv");
    contiene(filtro.numero, "numero", "numero");
    contiene(filtro.cuitEmisor, "emisor_cuit", "emisor");
    contiene(filtro.cuitCliente, "cliente_numero_documento", "cliente");
    auto igual = [&](qint64 valor, const char *columna) {
        if (valor < 1)
            return;
        // Both %1 markers take the column name, giving for example "tipo = :tipo".
        condiciones << QStringLiteral("%1 = :%1").arg(QString::fromLatin1(columna));
        p.emplace_back(QStringLiteral(":") + QString::fromLatin1(columna), valor);
    };
    igual(filtro.tipo, "tipo");
    igual(filtro.idcontrato, "idcontrato");
    igual(filtro.idliquidacion, "idliquidacion");
    auto cota = [&](const QString &fecha, const char *operador, const char *nombre) {
        // A date that is not exactly ten characters or not a valid dd/mm/yyyy is silently ignored.
        // A valid one is bound as yyyymmdd so the text comparison with fecha_emision orders
        // correctly; both bounds are inclusive.
        if (fecha.size() != 10 || !FechaDeTextoDDMMAAAA(fecha).isValid())
            return;
        condiciones << QStringLiteral("fecha_emision %1 :%2").arg(QString::fromLatin1(operador), QString::fromLatin1(nombre));
        p.emplace_back(QStringLiteral(":") + QString::fromLatin1(nombre), FechaAAAAMMDD(fecha));
    };
    cota(filtro.desde, ">=", "desde");
    cota(filtro.hasta, "<=", "hasta");
    QString sql = QStringLiteral("SELECT ") + kColumnas + QStringLiteral(" FROM comprobante_fe");
    if (!condiciones.isEmpty())
        sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
    // Newest first by id, not by issue date.
    return leer(sql + QStringLiteral(" ORDER BY id DESC"), p);
}

QList<TComprobanteE> ComprobantesFE::buscarComprobantesAprobados(const FiltroComprobantes &filtro)
{
    // Ascending id, with no limit.
    return buscar(filtro, true, QStringLiteral("id"), 0);
}

std::optional<TComprobanteE> ComprobantesFE::buscarComprobante(const FiltroComprobantes &filtro)
{
    // The lowest matching id wins; an all-zero filter matches the first row of the table.
    const QList<TComprobanteE> l = buscar(filtro, false, QStringLiteral("id"), 1);
    return l.isEmpty() ? std::nullopt : std::optional(l.first());
}

std::optional<TComprobanteE> ComprobantesFE::ultimoComprobantePuntoVenta(int tipo, int puntoDeVenta)
{
    // A tipo or point of sale below 1 drops that condition. The latest voucher is the one with the
    // highest id, whatever its number.
    const QList<TComprobanteE> l =
        buscar({.tipo = tipo, .puntoDeVenta = puntoDeVenta}, true, QStringLiteral("id DESC"), 1);
    return l.isEmpty() ? std::nullopt : std::optional(l.first());
}

QString ComprobantesFE::xmlAsociados(qint64 idcomprobante)
{
    const Filas f = m_db.consultar(QStringLiteral("SELECT xml_request, xml_response FROM comprobante_xml_fe "
                                                  "WHERE idcomprobante_fe = :id ORDER BY id"),
                                   {{QStringLiteral(":id"), idcomprobante}});
    if (f.vacia())
        return QStringLiteral("No hay comprobantes XML asociados en la DB");
    QStringList lineas;
    // Each exchange becomes a separator line, "REQUEST:", the request, "RESPONSE:" and the
    // response, in the order logged; all lines are joined with CRLF.
    for (int i = 0; i < f.cantidad(); ++i)
        lineas << QStringLiteral("------------------------") << QStringLiteral("REQUEST:")
               << f.valor(i, QStringLiteral("xml_request")).toString() << QStringLiteral("RESPONSE:")
               << f.valor(i, QStringLiteral("xml_response")).toString();
    return lineas.join(QStringLiteral("\r\n"));
}

QString resumenComprobante(const TComprobanteE &c)
{
    // The lines come in this fixed order, with amounts at two decimals; the titles hold accented
    // characters, hence fromUtf8 below.
    const QList<std::pair<const char *, QString>> campos{
        {"ID: ", QString::number(c.id)},
        {"Numero: ", QString::number(c.numero)},
        {"Tipo: ", QString::number(c.tipo)},
        {"Punto de Venta: ", QString::number(c.puntoDeVenta)},
        {"Concepto: ", QString::number(c.concepto)},
        {"Fecha de Emisión: ", c.fechaEmision},
        {"Fecha de Vencimiento: ", c.fechaVencimiento},
        {"Periodo Desde: ", c.periodoDesde},
        {"Periodo Hasta: ", c.periodoHasta},
        {"Importe Total: ", c.importeTotal.texto(2)},
        {"Importe IVA: ", c.importeIVA.texto(2)},
        {"Importe Tributos: ", c.importeTributos.texto(2)},
        {"Importe Neto Gravado: ", c.importeNetoGravado.texto(2)},
        {"Importe Neto No Gravado: ", c.importeNetoNoGravado.texto(2)},
        {"Cliente Tipo Documento: ", QString::number(c.clienteTipoDocumento)},
        {"Cliente Nro Documento: ", c.clienteNroDocumento},
        {"Cliente Nombre: ", c.clienteNombre},
        {"Cliente Dirección: ", c.clienteDireccion},
        {"Cliente Condición IVA: ", c.clienteCondicionFrenteAlIVA},
        {"CAE: ", c.cae}};
    QStringList lineas;
    for (const auto &[titulo, valor] : campos)
        lineas << QString::fromUtf8(titulo) + valor;
    return lineas.join(QStringLiteral("\r\n"));
}

QString ComprobantesFE::emisorUltimoComprobanteContrato(qint64 idcontrato)
{
    // Latest means highest id; a contract with no approved voucher yields empty text.
    return m_db
        .valor(QStringLiteral("SELECT emisor_cuit FROM comprobante_fe WHERE idcontrato = :c AND UPPER(cae_resultado) = 'A' "
                              "ORDER BY id DESC LIMIT 1"),
               {{QStringLiteral(":c"), idcontrato}})
        .toString();
}

}  // namespace tenvora
