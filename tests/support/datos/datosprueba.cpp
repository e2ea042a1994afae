/*
 * Inserts test rows through builder methods that turn plain structs and arguments into column and
 * value pairs. Most builders go through fila, which leaves out every pair with a null value before
 * calling insertarFila. texto and id turn an unset string or a zero id into null, so that column
 * is never named in the INSERT. mesLiquidado and tasa write with db().insertar directly and keep
 * their nulls. Builders return new row ids for callers to pass to later builders, while the query
 * helpers read counts and the action history back.
 */
#include "support/datos/datosprueba.h"

#include "support/insertarfila.h"

#include <QDateTime>

#include <algorithm>
#include <iterator>

namespace tenvora::prueba {

namespace {

// A null string becomes a null QVariant and is dropped by fila; an empty but non-null string stays
// and is written.
QVariant texto(const QString &valor)
{
    return valor.isNull() ? QVariant() : QVariant(valor);
}

// Zero stands for no reference: id(0) is null and the column is omitted, while id(7) writes 7.
QVariant id(qint64 valor)
{
    return valor == 0 ? QVariant() : QVariant(valor);
}

}  // namespace

// Every builder that filters nulls funnels through here; the returned id is whatever insertarFila
// reports for the new row.
qint64 DatosPrueba::fila(const QString &tabla, const Parametros &valores)
{
    Parametros escritos;
    // copy_if keeps the remaining pairs in their original order.
    std::copy_if(valores.cbegin(), valores.cend(), std::back_inserter(escritos),
                 [](const auto &par) { return !par.second.isNull(); });
    return insertarFila(db(), tabla, escritos);
}

qint64 DatosPrueba::persona(const PersonaPrueba &p)
{
    // tipo is written as given and never dropped; the CUIT goes into the apodo column.
    return fila(QStringLiteral("personas"), {{QStringLiteral("idtipopersona"), p.tipo},
                                             {QStringLiteral("apellido"), texto(p.apellido)},
                                             {QStringLiteral("nombre"), texto(p.nombre)},
                                             {QStringLiteral("dni"), texto(p.dni)},
                                             {QStringLiteral("apodo"), texto(p.cuit)},
                                             {QStringLiteral("telefono_1"), texto(p.telefono)},
                                             {QStringLiteral("email"), texto(p.email)},
                                             {QStringLiteral("fecha_cumpleanos"), texto(p.cumpleanos)},
                                             {QStringLiteral("condicion_iva"), texto(p.condicionIva)},
                                             {QStringLiteral("direccion"), texto(p.direccion)},
                                             {QStringLiteral("ciudad"), texto(p.ciudad)}});
}

qint64 DatosPrueba::campo(int tipo, const QString &nombre)
{
    // The same name fills both nombre_campo and nombre_variable.
    return fila(QStringLiteral("campos_personalizados"), {{QStringLiteral("idtipopersona"), tipo},
                                                          {QStringLiteral("nombre_campo"), nombre},
                                                          {QStringLiteral("nombre_variable"), nombre}});
}

void DatosPrueba::valorCampo(qint64 idcampo, qint64 idpersona, const QString &valor)
{
    // Ids are passed as given, so unlike id() a zero is written rather than dropped.
    fila(QStringLiteral("campos_personalizados_data"), {{QStringLiteral("idcampopersonalizado"), idcampo},
                                                        {QStringLiteral("idpersona"), idpersona},
                                                        {QStringLiteral("valor"), valor}});
}

qint64 DatosPrueba::inmueble(const InmueblePrueba &i)
{
    // Both owner ids and the administration id go through id, so an inmueble with only one owner
    // has no idpropietario2 column in its INSERT.
    return fila(QStringLiteral("inmuebles"), {{QStringLiteral("idpropietario"), id(i.propietario)},
                                              {QStringLiteral("idpropietario2"), id(i.propietario2)},
                                              {QStringLiteral("calle"), texto(i.calle)},
                                              {QStringLiteral("numero"), texto(i.numero)},
                                              {QStringLiteral("piso"), texto(i.piso)},
                                              {QStringLiteral("depto"), texto(i.depto)},
                                              {QStringLiteral("localidad"), texto(i.localidad)},
                                              {QStringLiteral("cp"), texto(i.cp)},
                                              {QStringLiteral("idadministracion"), id(i.administracion)}});
}

qint64 DatosPrueba::contrato(const ContratoPrueba &c, int alquiler, int cuotas)
{
    // Only the text fields go through texto and only the five person or property ids go through
    // id; the other values are passed as they are, with pago_asegurado as 1 or 0.
    const qint64 idcontrato = fila(QStringLiteral("contratos"),
                                   {{QStringLiteral("codigo_interno"), texto(c.codigo)},
                                    {QStringLiteral("codigo_interno_2"), texto(c.codigo2)},
                                    {QStringLiteral("idinmueble"), id(c.inmueble)},
                                    {QStringLiteral("idinquilino"), id(c.inquilino)},
                                                     {QStringLiteral("idinquilino2"), id(c.inquilino2)},
                                                     {QStringLiteral("idgarante1"), id(c.garante1)},
                                                     {QStringLiteral("idgarante2"), id(c.garante2)},
                                                     {QStringLiteral("usa_icl"), c.usaIcl},
                                                     {QStringLiteral("frecuencia_indexacion"), c.frecuencia},
                                                     {QStringLiteral("tipo_recibo_inquilino"), c.tipoReciboInquilino},
                                                     {QStringLiteral("tipo_recibo_propietario"), c.tipoReciboPropietario},
                                    {QStringLiteral("fecha_comienzo"), texto(c.comienzo)},
                                    {QStringLiteral("fecha_vencimiento"), texto(c.vencimiento)},
                                    {QStringLiteral("fecha_resicion"), texto(c.resicion)},
                                    {QStringLiteral("dia_vencimiento_pago"), texto(c.diaVencimiento)},
                                    {QStringLiteral("monto_admin"), c.montoAdmin},
                                    {QStringLiteral("tipo_monto_admin"), CodigoGuardado(c.tipoMontoAdmin)},
                                    {QStringLiteral("tipo_factura_honorarios"), CodigoGuardado(c.tipoFactura)},
                                    {QStringLiteral("monto_punitorios"), c.montoPunitorios},
                                    {QStringLiteral("tipo_monto_punitorios"), CodigoGuardado(c.tipoMontoPunitorios)},
                                    {QStringLiteral("pago_asegurado"), c.pagoAsegurado ? 1 : 0},
                                    {QStringLiteral("moneda_simbolo"), texto(c.simbolo)}});
    // A positive alquiler also adds one price range covering installments 1 to cuotas at that
    // rent; for example, alquiler 1000 with cuotas 24 gives one row for 1 to 24. Zero or less adds
    // no range.
    if (alquiler > 0)
        rango(idcontrato, 1, cuotas, alquiler);
    return idcontrato;
}

void DatosPrueba::rango(qint64 idcontrato, int desde, int hasta, int precio, int descuento)
{
    // monto_inicial is the rent plus the discount: precio 1000 with descuento 100 stores 1000,
    // 1100 and 100.
    fila(QStringLiteral("precios_alquiler"), {{QStringLiteral("idcontrato"), idcontrato},
                                              {QStringLiteral("cuota_desde"), desde},
                                              {QStringLiteral("cuota_hasta"), hasta},
                                              {QStringLiteral("monto_alquiler"), precio},
                                              {QStringLiteral("monto_inicial"), precio + descuento},
                                              {QStringLiteral("descuentos"), descuento}});
}

void DatosPrueba::servicio(qint64 idcontrato, int idtasa, int mes, double importe, const QString &detalle,
                           bool descontar, int estado)
{
    // descontar is stored as 1 or 0 in aplicar_descuento_propietario, and the row id is not
    // returned.
    fila(QStringLiteral("servicios_contrato"), {{QStringLiteral("idcontrato"), idcontrato},
                                                {QStringLiteral("idtasa"), idtasa},
                                                {QStringLiteral("mes"), mes},
                                                {QStringLiteral("monto"), importe},
                                                {QStringLiteral("detalle"), detalle},
                                                {QStringLiteral("estado"), estado},
                                                {QStringLiteral("aplicar_descuento_propietario"), descontar ? 1 : 0}});
}

qint64 DatosPrueba::liquidacion(const TLiquidacion &l)
{
    // Written as the database's CURRENT_TIMESTAMP would be.
    const QString ahora = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Amounts are stored as doubles through aDouble and monto_resta is always 0. The tenant notes
    // go to the notas column, and both timestamps share the one UTC value.
    return fila(QStringLiteral("liquidaciones"),
                {{QStringLiteral("idcontrato"), l.idcontrato},
                 {QStringLiteral("cuota"), l.cuota},
                 {QStringLiteral("monto_alquiler"), l.monto_alquiler.aDouble()},
                 {QStringLiteral("punitorios"), l.punitorios.aDouble()},
                 {QStringLiteral("monto_pagado"), l.monto_pagado.aDouble()},
                 {QStringLiteral("monto_resta"), 0},
                 {QStringLiteral("mes_pago"), l.mes_pago},
                 {QStringLiteral("fecha_alta"), l.fecha_alta},
                 {QStringLiteral("fecha_modificacion"), l.fecha_modificacion},
                 {QStringLiteral("fecha_liquidacion"), l.fecha_liquidacion},
                 {QStringLiteral("notas"), l.notasInquilino},
                 {QStringLiteral("adicionales"), l.adicionales_inquilino.aDouble()},
                 {QStringLiteral("descuentos"), l.descuentos_inquilino.aDouble()},
                 {QStringLiteral("monto_admin"), l.monto_admin.aDouble()},
                 {QStringLiteral("monto_punitorios"), l.monto_punitorios.aDouble()},
                 {QStringLiteral("tipo_monto_admin"), CodigoGuardado(l.tipo_monto_admin)},
                 {QStringLiteral("tipo_monto_punitorios"), CodigoGuardado(l.tipo_monto_punitorios)},
                 {QStringLiteral("notas_propietario"), l.notasPropietario},
                 {QStringLiteral("adicionales_propietario"), l.adicionales_propietario.aDouble()},
                 {QStringLiteral("descuentos_propietario"), l.descuentos_propietario.aDouble()},
                 {QStringLiteral("fecha_liquidacion_propietario"), l.fecha_liquidacion_propietario},
                 {QStringLiteral("honorarios"), l.honorarios.aDouble()},
                 {QStringLiteral("notas_internas"), l.notasInternas},
                 {QStringLiteral("pago_asegurado"), l.pago_asegurado ? 1 : 0},
                 {QStringLiteral("tipo_factura_honorarios"), CodigoGuardado(l.tipo_factura_honorarios)},
                 {QStringLiteral("notas_inquilino_manual"), l.notasInquilinoManual},
                 {QStringLiteral("notas_inquilino_auto"), l.notasInquilinoAuto},
                 {QStringLiteral("notas_propietario_manual"), l.notasPropietarioManual},
                 {QStringLiteral("notas_propietario_auto"), l.notasPropietarioAuto},
                 {QStringLiteral("fecha_vencimiento_liquidacion"), l.fecha_vencimiento_liquidacion},
                 {QStringLiteral("fechahora_creacion"), ahora},
                 {QStringLiteral("fechahora_modificacion"), ahora}});
}

qint64 DatosPrueba::pago(qint64 idcontrato, const QString &mes, int cuota, const char *alquiler, const char *pagado,
                         const char *adicionales, const char *punitorios)
{
    // Builds a settlement with fixed admin and penalty amounts of 5 and 0.5 and invoice type A,
    // then stores it through liquidacion.
    TLiquidacion l;
    l.idcontrato = idcontrato;
    l.mes_pago = mes;
    l.cuota = cuota;
    l.monto_alquiler = monto(alquiler);
    l.monto_pagado = monto(pagado);
    l.adicionales_inquilino = monto(adicionales);
    l.punitorios = monto(punitorios);
    l.monto_admin = monto("5");
    l.monto_punitorios = monto("0.5");
    l.tipo_factura_honorarios = TipoFactura::A;
    // Dates append a day to mes: 202403 gives 20240315 for creation, change and settlement, and
    // 20240310 for its due date.
    l.fecha_alta = l.fecha_modificacion = mes + QStringLiteral("15");
    l.fecha_liquidacion = mes + QStringLiteral("15");
    l.fecha_vencimiento_liquidacion = mes + QStringLiteral("10");
    return liquidacion(l);
}

qint64 DatosPrueba::mesLiquidado(qint64 idcontrato, const QString &mes, const QVariant &cuota, const QString &tabla)
{
    // The table name is spliced into the SQL and cuota is bound as given, so a null cuota writes
    // NULL instead of being dropped.
    return db().insertar(
        QStringLiteral("INSERT INTO %1 (idcontrato, mes_pago, cuota) VALUES (:id, :mes, :cuota)").arg(tabla),
        {{QStringLiteral(":id"), idcontrato}, {QStringLiteral(":mes"), mes}, {QStringLiteral(":cuota"), cuota}});
}

qint64 DatosPrueba::tasa(qint64 idliquidacion, int tipo, int estado, double monto, const QString &vencimiento,
                         const QString &nota)
{
    // presentada and entregada always start at 0; nota and vencimiento are bound as given,
    // bypassing fila's null filter.
    return db().insertar(QStringLiteral("INSERT INTO tasas (idtipotasa, idliquidacion, monto, fecha_vencimiento,"
                                        " presentada, entregada, estado, nota)"
                                        " VALUES (:t, :l, :m, :v, 0, 0, :e, :n)"),
                         {{QStringLiteral(":t"), tipo},
                          {QStringLiteral(":l"), idliquidacion},
                          {QStringLiteral(":m"), monto},
                          {QStringLiteral(":v"), vencimiento},
                          {QStringLiteral(":e"), estado},
                          {QStringLiteral(":n"), nota}});
}

qint64 DatosPrueba::tarea(qint64 idcontrato, const QString &fecha, const QString &concepto, const QVariant &recordar,
                          const QVariant &recordarGlobal)
{
    // Null recordar or recordarGlobal values are dropped by fila, so those columns are left out of
    // the INSERT.
    return fila(QStringLiteral("tareas_contrato"), {{QStringLiteral("idcontrato"), idcontrato},
                                                    {QStringLiteral("fecha"), fecha},
                                                    {QStringLiteral("concepto"), concepto},
                                                    {QStringLiteral("recordar"), recordar},
                                                    {QStringLiteral("recordar_global"), recordarGlobal}});
}

qint64 DatosPrueba::adjunto(qint64 idcontrato, const QString &nombre, const QString &ruta, qint64 tamano,
                            const QString &tipo)
{
    // A null tipo is replaced by an empty string, so the column is written rather than dropped;
    // nombre fills both nombre and nombre_original.
    const qint64 id = fila(QStringLiteral("archivos"), {{QStringLiteral("nombre"), nombre},
                                                         {QStringLiteral("nombre_original"), nombre},
                                                         {QStringLiteral("tipo"), tipo.isNull() ? QString(QStringLiteral("")) : tipo},
                                                         {QStringLiteral("tamano"), tamano},
                                                         {QStringLiteral("ruta"), ruta}});
    // Links the file to the contract; the archivo id is returned, not the link id.
    fila(QStringLiteral("archivos_contrato"), {{QStringLiteral("idarchivo"), id}, {QStringLiteral("idcontrato"), idcontrato}});
    return id;
}

qint64 DatosPrueba::contar(const QString &sql, const Parametros &parametros)
{
    // Converts the single value the query gives to an integer, which suits COUNT or MAX queries.
    return db().valor(sql, parametros).toLongLong();
}

QStringList DatosPrueba::acciones(qint64 desde)
{
    QStringList lineas;
    // Only history lines newer than desde are read, in id order; pass the value of
    // ultimaLineaHistorial taken before the action under test.
    const Filas filas =
        db().consultar(QStringLiteral("SELECT accion FROM historial_acciones WHERE id > :desde ORDER BY id"),
                       {{QStringLiteral(":desde"), desde}});
    for (const QVariantList &f : filas.filas)
        lineas << f.at(0).toString();
    return lineas;
}

QStringList DatosPrueba::historial(qint64 desde)
{
    QStringList lineas;
    const Filas filas = db().consultar(
        QStringLiteral(
            "SELECT accion, idcontrato, idliquidacion FROM historial_acciones WHERE id > :desde ORDER BY id"),
        {{QStringLiteral(":desde"), desde}});
    // Null ids print as empty text, so a line without a settlement reads like accion|5|.
    for (const QVariantList &f : filas.filas)
        lineas << f.at(0).toString() + QLatin1Char('|') + f.at(1).toString() + QLatin1Char('|') + f.at(2).toString();
    return lineas;
}

qint64 DatosPrueba::ultimaLineaHistorial()
{
    // COALESCE gives 0 on an empty history, so the mark still works with acciones.
    return contar(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM historial_acciones"));
}

}  // namespace tenvora::prueba
