/*
 * Describes the database schema as fixed data and builds it on first use. There are the base
 * tables that crearTablasIniciales creates on an empty database, the tables supplied for updates,
 * the columns added later to the base tables, the indices, the rows of configuracion_sistema, two
 * system email templates and three extra tax types. The updater-related lists are built together
 * once in a function-local static Catalogo. There, construirTablas copies the base tables, merges
 * the added columns into them and appends the updater tables, so tablas() gives one combined view.
 * Every Esquema accessor returns a reference to static data that lives until the program ends.
 */
#include "core/esquema.h"

#include "core/basedatos.h"

namespace tenvora {

namespace {

// Declared types shared by the tables below. sentenciaCrear pastes each one verbatim after its
// column name, so whatever text stands here becomes part of the CREATE TABLE statement.
const QString kId = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
const QString kIdNN = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL");
const QString kEntero = QStringLiteral("INTEGER");
const QString kTexto = QStringLiteral("VARCHAR");
const QString kMonto = QStringLiteral("NUMERIC(7,2)");
const QString kTextoLibre = QStringLiteral("TEXT");
const QString kReal = QStringLiteral("REAL");

// The usual declarations of columns brought in later: never NULL, with a
// default, so that rows written before the column existed read cleanly.
const QString kV = QStringLiteral("VARCHAR NOT NULL DEFAULT ''");
const QString kV10000 = QStringLiteral("VARCHAR(10000) NOT NULL DEFAULT ''");
const QString kI = QStringLiteral("INTEGER NOT NULL DEFAULT 0");
const QString kN = QStringLiteral("NUMERIC(7,2) NOT NULL DEFAULT 0");
const QString kT = QStringLiteral("TEXT NOT NULL DEFAULT ''");
const QString kVNN = QStringLiteral("VARCHAR NOT NULL");
const QString kINN = QStringLiteral("INTEGER NOT NULL");
// REAL(11,3) is used only for the amounts of comprobante_fe. REAL(7,2) is used only for the
// per-item amounts of comprobante_items_fe.
const QString kImporteFe = QStringLiteral("REAL(11,3) NOT NULL DEFAULT 0");
const QString kImporteItemFe = QStringLiteral("REAL(7,2) NOT NULL DEFAULT 0");

// Turns a brace list of (name, declared type) pairs into columns and keeps the given order. That
// order becomes the column order of the CREATE TABLE statement. Names go through fromLatin1, so
// they are expected to be plain ASCII.
QList<ColumnaEsquema> columnas(std::initializer_list<std::pair<const char *, QString>> lista)
{
    QList<ColumnaEsquema> resultado;
    for (const auto &[nombre, tipo] : lista)
        resultado.append({QString::fromLatin1(nombre), tipo});
    return resultado;
}

// The schema of a new database before any column from construirColumnasAgregadas is merged in.
// Only these tables are created by crearTablasIniciales, and construirTablas starts from this same
// list.
QList<TablaEsquema> construirTablasIniciales()
{
    return {
        {QStringLiteral("contratos"),
         columnas({{"id", kId}, {"codigo_interno", kTexto}, {"idinmueble", kEntero}, {"idinquilino", kEntero},
                   {"idgarante1", kEntero}, {"idgarante2", kEntero}, {"idgarante3", kEntero},
                   {"fecha_comienzo", kTexto}, {"fecha_vencimiento", kTexto}, {"fecha_resicion", kTexto},
                   {"notas", kTexto}, {"resaltar", QStringLiteral("INTEGER DEFAULT 0")}})},
        {QStringLiteral("personas"),
         columnas({{"id", kId}, {"idtipopersona", kEntero}, {"nombre", kTexto}, {"apellido", kTexto},
                   {"apodo", kTexto}, {"dni", kTexto}, {"email", kTexto}, {"fecha_cumpleanos", kTexto},
                   {"telefono_1", kTexto}, {"telefono_2", kTexto}, {"telefono_3", kTexto}, {"direccion", kTexto},
                   {"cp", kTexto}, {"ciudad", kTexto}, {"provincia", kTexto}, {"pais", kTexto},
                   {"cta_bancaria", kTexto}, {"contacto1", kTexto}, {"contacto2", kTexto}, {"contacto3", kTexto},
                   {"contacto1_telefono", kTexto}, {"contacto2_telefono", kTexto},
                   {"contacto3_telefono", kTexto}})},
        {QStringLiteral("inmuebles"),
         columnas({{"id", kId}, {"idpropietario", kEntero}, {"idadministracion", kEntero}, {"calle", kTexto},
                   {"numero", kTexto}, {"piso", kTexto}, {"depto", kTexto}, {"localidad", kTexto}})},
        {QStringLiteral("administraciones"),
         columnas({{"id", kId}, {"administrador", kTexto}, {"cta_bancaria", kTexto}, {"direccion", kTexto},
                   {"cp", kTexto}, {"email", kTexto}, {"administrador_telefono_1", kTexto},
                   {"administrador_telefono_2", kTexto}, {"administrador_telefono_3", kTexto},
                   {"encargado", kTexto}, {"encargado_telefono_1", kTexto}, {"encargado_telefono_2", kTexto},
                   {"encargado_telefono_3", kTexto}})},
        // The first fourteen columns; the updater appends the rest in a fixed order.
        {QStringLiteral("liquidaciones"),
         columnas({{"id", kId}, {"idcontrato", kEntero}, {"cuota", kEntero}, {"monto_alquiler", kMonto},
                   {"punitorios", QStringLiteral("NUMERIC(7,2) DEFAULT 0")},
                   {"monto_pagado", QStringLiteral("NUMERIC(7,2) DEFAULT 0")}, {"monto_resta", kMonto},
                   {"porc_admin", kMonto}, {"mes_pago", kTexto}, {"fecha_alta", kTexto},
                   {"fecha_modificacion", kTexto}, {"fecha_liquidacion", kTexto},
                   {"notas", QStringLiteral("VARCHAR(10000)")}, {"porc_punitorios", kMonto}})},
        {QStringLiteral("tasas"),
         columnas({{"id", kId}, {"idtipotasa", kEntero}, {"idliquidacion", kEntero}, {"monto", QStringLiteral("REAL")},
                   {"fecha_vencimiento", kTexto}, {"presentada", QStringLiteral("INTEGER DEFAULT 0")}})},
        {QStringLiteral("tipostasa"), columnas({{"id", kId}, {"tasa", kTexto}})},
        {QStringLiteral("configuracion"),
         columnas({{"id", kId}, {"membrete1", QStringLiteral("TEXT")}, {"membrete2", QStringLiteral("TEXT")}})},
    };
}

// Wraps a name and its columns into a TablaEsquema. recrear defaults to false; in this file only
// emails_recordatorio_pago passes true.
TablaEsquema tabla(const char *nombre, QList<ColumnaEsquema> lista, bool recrear = false)
{
    return TablaEsquema{QString::fromLatin1(nombre), std::move(lista), recrear};
}

// The three index series share one shape.
TablaEsquema serieIndice(const char *nombre)
{
    return tabla(nombre, columnas({{"id", kId}, {"fecha", kTextoLibre}, {"valor", QStringLiteral("REAL NOT NULL DEFAULT 0")}}));
}

// Tables that the base list lacks. construirTablas appends them in this order after the base
// tables. Their definitions already include every column that construirColumnasAgregadas names for
// them, so no merge is needed for them.
QList<TablaEsquema> construirTablasActualizador()
{
    return {
        tabla("precios_alquiler",
              columnas({{"id", kId}, {"idcontrato", kI}, {"cuota_desde", kI}, {"cuota_hasta", kI},
                        {"monto_alquiler", kI}, {"monto_inicial", kI}, {"descuentos", kI}})),
        tabla("servicios_contrato",
              columnas({{"id", kId}, {"idcontrato", kI}, {"idtasa", kI}, {"mes", kI}, {"monto", kN},
                        {"detalle", kV}, {"estado", kI}, {"aplicar_descuento_propietario", kI}})),
        tabla("caja",
              columnas({{"id", kId}, {"idcontrato", kI}, {"idliquidacion", kI}, {"concepto", kV},
                        {"fecha_alta", kV}, {"monto", kV}, {"tipo", kI}})),
        tabla("ccpropietarios",
              columnas({{"id", kId}, {"idpropietario", kI}, {"liquidado", kI}, {"concepto", kV}, {"fecha_alta", kV},
                        {"monto", kV}, {"tipo", kI}, {"idcontrato", kI}, {"idliquidacion", kI}, {"idinmueble", kI}})),
        tabla("alarmasfincontrato", columnas({{"id", kId}, {"idcontrato", kI}})),
        tabla("tareas_contrato",
              columnas({{"id", kId}, {"idcontrato", kI}, {"fecha", kV}, {"concepto", kV}, {"recordar", kI},
                        {"marca", kI}, {"recordar_global", kI}})),
        tabla("historial_acciones",
              columnas({{"id", kId}, {"sn", kV}, {"fecha", kV}, {"hora", kV}, {"accion", kV}, {"idcontrato", kI},
                        {"idliquidacion", kI}, {"pc", kV}, {"usuario_sesion", kV}, {"idusuario_sesion", kI}})),
        tabla("emails",
              columnas({{"id", kIdNN}, {"asunto", kVNN}, {"texto", kVNN}, {"ambito", kVNN}, {"para", kVNN},
                        {"idemailssistema", kI}})),
        tabla("usuarios",
              columnas({{"id", kIdNN}, {"usuario", kVNN}, {"clave", kVNN}, {"ultimo_acceso", kVNN},
                        {"fecha_baja", kV}})),
        tabla("emails_enviados",
              columnas({{"id", kId}, {"idcontrato", kI}, {"email", kVNN}, {"asunto", kVNN}, {"texto", kVNN},
                        {"fecha", kVNN}, {"hora", kVNN}})),
        tabla("campos_personalizados",
              columnas({{"id", kIdNN}, {"idtipopersona", QStringLiteral("INTEGER NULL")}, {"nombre_campo", kVNN},
                        {"nombre_variable", kVNN}})),
        tabla("campos_personalizados_data",
              columnas({{"id", kId}, {"idcampopersonalizado", kI}, {"idpersona", kI}, {"valor", kVNN}})),
        tabla("archivos",
              columnas({{"id", kIdNN}, {"nombre", kVNN}, {"nombre_original", kVNN}, {"tipo", kVNN}, {"tamano", kI},
                        {"ruta", kV}})),
        tabla("archivos_contrato", columnas({{"id", kId}, {"idarchivo", kI}, {"idcontrato", kI}})),
        tabla("gastos_extra",
              columnas({{"id", kId}, {"idliquidacion", kI}, {"pagador", kI}, {"cobrador", kI}, {"monto", kN},
                        {"concepto", kVNN}, {"fecha", kV}})),
        tabla("formas_pago", columnas({{"id", kId}, {"formapago", kV}})),
        tabla("pagos",
              columnas({{"id", kId}, {"idliquidacion", kI}, {"monto", QStringLiteral("NUMERIC(12,2) NOT NULL DEFAULT 0")},
                        {"fecha", kV}, {"nota", kV}, {"notainterna", kV},
                        {"idformapago", QStringLiteral("INTEGER NOT NULL DEFAULT 1")}, {"emisor", kI}, {"receptor", kI}})),
        tabla("recibos",
              columnas({{"id", kIdNN}, {"idtiporecibo", QStringLiteral("INTEGER NOT NULL DEFAULT 1")}, {"fecha", kV},
                        {"recibo_numero", kI}, {"idcontrato", kI}, {"idliquidacion", kI}, {"periodo", kV}})),
        tabla("recibos_pagos", columnas({{"id", kId}, {"idpago", kI}, {"idrecibo", kI}})),
        tabla("personas_inmueble", columnas({{"id", kIdNN}, {"idpersona", kI}, {"idinmueble", kI}})),
        tabla("comprobante_wsaa_fe",
              columnas({{"id", kId}, {"emisor_cuit", kTexto}, {"ta", kTexto}, {"token", kTexto},
                        {"sign", kTexto}, {"expiration_time", kTexto}, {"fechahora_solicitud", kTexto}})),
        tabla("comprobante_fe",
              columnas({{"id", kIdNN}, {"tipo", kINN}, {"punto_de_venta", kINN}, {"numero", kINN},
                        {"fecha_emision", kVNN}, {"fecha_vencimiento", kTexto}, {"periodo_desde", kTexto},
                        {"periodo_hasta", kTexto}, {"concepto", kEntero}, {"emisor_cuit", kTexto},
                        {"cliente_tipo_documento", kINN}, {"cliente_numero_documento", kVNN},
                        {"cliente_nombre", kTexto}, {"cliente_direccion", kTexto},
                        {"cliente_condicion_iva", kTexto}, {"importe_neto", kImporteFe},
                        {"importe_neto_no_gravado", kImporteFe}, {"importe_exento", kImporteFe},
                        {"importe_iva", kImporteFe}, {"importe_tributos", kImporteFe}, {"importe_total", kImporteFe},
                        {"moneda", QStringLiteral("VARCHAR NOT NULL DEFAULT 'PES'")},
                        {"moneda_cotizacion", QStringLiteral("REAL NOT NULL DEFAULT 1")}, {"cae", kTexto},
                        {"cae_resultado", kTexto}, {"cae_vencimiento", kTexto}, {"idcontrato", kINN},
                        {"idliquidacion", kINN}, {"idcomprobante_asociado", kINN}, {"archivo", kTexto}})),
        tabla("comprobante_items_fe",
              columnas({{"id", kId}, {"idcomprobante_fe", kINN}, {"concepto", kTexto},
                        {"cantidad", QStringLiteral("INTEGER NOT NULL DEFAULT 1")},
                        {"precio_unitario", kImporteItemFe}, {"importe_original", kImporteItemFe},
                        {"importe_bonificado", kImporteItemFe}, {"importe_neto", kImporteItemFe},
                        {"importe_iva", kImporteItemFe}, {"importe_total", kImporteItemFe}})),
        tabla("comprobante_xml_fe",
              columnas({{"id", kId}, {"idcomprobante_fe", kEntero}, {"xml_request", kTexto},
                        {"xml_response", kTexto}})),
        tabla("emisor_comprobante_fe",
              columnas({{"id", kIdNN}, {"cuit", kTexto}, {"razon_social", kTexto}, {"domicilio", kTexto},
                        {"condicion_iva", kTexto}, {"ingresos_brutos", kTexto},
                        {"fecha_inicio_actividades", kTexto}, {"punto_de_venta", kTexto},
                        {"punto_de_venta_2", kTexto}, {"datos_adicionales", kTexto},
                        {"texto_adicional", kTexto}, {"tipo_comprobante", kTexto},
                        {"tipo_comprobante_2", kTexto}, {"clave", kTexto}, {"certificado", kTexto}})),
        tabla("comprobante_datosopcionales_fe",
              columnas({{"id", kId}, {"idcomprobante_fe", kI}, {"clave", kVNN}, {"valor", kVNN}})),
        tabla("adicionalesdescuentos",
              columnas({{"id", kIdNN}, {"idliquidacion", kEntero}, {"monto", kReal}, {"concepto", kTextoLibre},
                        {"para", kEntero}, {"tipo", kEntero}, {"fechahora", kTextoLibre}})),
        tabla("cuentas_pagos",
              columnas({{"id", kId}, {"nombre", kTextoLibre}, {"en_uso", kEntero},
                        {"fechahora_creacion", kTextoLibre}})),
        // Reserved; every update run starts it empty.
        tabla("emails_recordatorio_pago",
              columnas({{"id", kId}, {"idcontrato", kEntero}, {"idpersona", kEntero}, {"para", kEntero},
                        {"tipo", kEntero}, {"periodo", kTextoLibre}, {"idemailenviado", kEntero},
                        {"fechahora_envio", kTextoLibre}, {"fechahora_creacion", kTextoLibre}}),
              true),
        tabla("emails_envio_sistema",
              columnas({{"id", kId}, {"idcontrato", kEntero}, {"idpersona", kEntero}, {"para", kEntero},
                        {"idemailsistema", kEntero}, {"periodo", kTextoLibre}, {"idemailenviado", kEntero},
                        {"fechahora_envio", kTextoLibre}, {"fechahora_creacion", kTextoLibre}})),
        tabla("configuracion_sistema",
              columnas({{"id", kIdNN}, {"campo", kVNN}, {"valor", kVNN},
                        {"estado", QStringLiteral("INTEGER NOT NULL DEFAULT 1")}})),
        serieIndice("indice_contratos_locacion"),
        tabla("mensajes_informativos",
              columnas({{"id", kId}, {"fecha_creado", kTextoLibre}, {"fecha_leido", kTextoLibre}, {"ventana", kV},
                        {"titulo1", kV}, {"titulo2", kV}, {"cuerpo", kV}})),
        serieIndice("indice_precios_consumidor"),
        serieIndice("indice_casa_propia"),
    };
}

// Columns added later, each tied to its target table by name, kept in the order of the calls
// below. A table may be named in several calls. The order is the order of the returned list. In
// construirTablas it is also the order in which the columns are appended to a base table.
QList<ColumnaAgregada> construirColumnasAgregadas()
{
    QList<ColumnaAgregada> lista;
    // Captures lista by reference, so each call appends straight to the list that is returned. The
    // same columnas helper as the table definitions turns the names into Latin-1 QStrings.
    const auto agregar = [&lista](const char *tablaDestino, std::initializer_list<std::pair<const char *, QString>> nuevas) {
        for (const ColumnaEsquema &c : columnas(nuevas))
            lista.append({QString::fromLatin1(tablaDestino), c});
    };
    // Non-empty text defaults: the two currency columns of contratos start as 'Pesos' and '$', and
    // the point-of-sale columns of emisor_comprobante_fe start as '0'.
    const QString kVarcharPesos = QStringLiteral("VARCHAR NOT NULL DEFAULT 'Pesos'");
    const QString kVarcharPeso = QStringLiteral("VARCHAR NOT NULL DEFAULT '$'");
    const QString kVarcharCero = QStringLiteral("VARCHAR NOT NULL DEFAULT '0'");

    agregar("configuracion", {{"p1", kV}});
    agregar("liquidaciones", {{"adicionales", kN}, {"descuentos", kN}});
    agregar("contratos", {{"monto_admin", kN}, {"monto_punitorios", kN}, {"tipo_monto_admin", kI},
                          {"tipo_monto_punitorios", kI}});
    agregar("liquidaciones", {{"monto_admin", kN}, {"monto_punitorios", kN}, {"tipo_monto_admin", kI},
                              {"tipo_monto_punitorios", kI}});
    agregar("inmuebles", {{"idpropietario2", kI}});
    agregar("contratos", {{"idinquilino2", kI}});
    agregar("configuracion", {{"fa", kTexto}});
    agregar("contratos", {{"tipo_recibo", kI}});
    agregar("tasas", {{"entregada", kI}});
    agregar("contratos", {{"deposito_garantia", kI}});
    agregar("configuracion", {{"nombre_empresa", kV}, {"localidad", kV}, {"provincia", kV}, {"pais", kV},
                              {"impuesto1", kV}, {"impuesto2", kV}, {"impuesto3", kV}, {"impuesto4", kV},
                              {"impuesto5", kV}, {"impuesto6", kV}, {"impuesto7", kV}});
    agregar("inmuebles", {{"cp", kV}});
    agregar("configuracion", {{"telefono_empresa", kV}, {"email_empresa", kV}, {"moneda", kV},
                              {"moneda_simbolo", kV}, {"version", kV}});
    agregar("liquidaciones", {{"fecha_pago_propietario", kV}, {"fecha_pago_inquilino", kV}});
    agregar("caja", {{"monto", kV}, {"tipo", kI}});
    agregar("ccpropietarios", {{"monto", kV}, {"tipo", kI}});
    agregar("contratos", {{"dia_vencimiento_pago", QStringLiteral("VARCHAR NOT NULL DEFAULT '10'")}});
    agregar("ccpropietarios", {{"idcontrato", kI}, {"idliquidacion", kI}, {"idinmueble", kI}});
    agregar("liquidaciones", {{"pagado", kI}});
    agregar("tasas", {{"estado", kI}});
    agregar("personas", {{"notas", kV10000}});
    agregar("tasas", {{"fecha_actualizacion", kV}});
    agregar("inmuebles", {{"tipoinmueble", kV}});
    agregar("contratos", {{"tipo_recibo_inquilino", kI}, {"tipo_recibo_propietario", kI}});
    agregar("contratos", {{"exportado", kI}, {"moneda", kVarcharPesos}, {"moneda_simbolo", kVarcharPeso},
                          {"codigo_interno_2", kV}});
    agregar("tareas_contrato", {{"fecha", kV}, {"concepto", kV}, {"recordar", kI}, {"marca", kI}});
    agregar("liquidaciones", {{"notas_propietario", kV10000}, {"adicionales_propietario", kN},
                              {"descuentos_propietario", kN}});
    agregar("precios_alquiler", {{"monto_inicial", kI}, {"descuentos", kI}});
    agregar("liquidaciones", {{"fecha_liquidacion_propietario", kV}});
    agregar("contratos", {{"factura_comision_tipo", kV}, {"factura_comision_IVAIncluido", kI}});
    agregar("liquidaciones", {{"iva_porcentaje", kI}, {"iva_incluido", kI}, {"honorarios", kN},
                              {"notas_internas", kV10000}});
    agregar("tasas", {{"nota", QStringLiteral("VARCHAR(1000) NOT NULL DEFAULT ''")}});
    agregar("configuracion", {{"impuesto8", kV}, {"impuesto9", kV}, {"impuesto10", kV}});
    agregar("personas", {{"banco", kV}, {"condicion_iva", kV}});
    agregar("tipostasa", {{"visible", QStringLiteral("INTEGER NOT NULL DEFAULT 1")}});
    agregar("inmuebles", {{"observaciones", kV}});
    agregar("configuracion", {{"membrete_inquilino", kV10000}, {"membrete_propietario", kV10000}});
    agregar("tareas_contrato", {{"recordar_global", kI}});
    agregar("contratos", {{"pago_asegurado", kI}});
    agregar("liquidaciones", {{"pago_asegurado", kI}});
    agregar("contratos", {{"tipo_factura_honorarios", kI}, {"factura_electronica", kI}});
    agregar("liquidaciones", {{"tipo_factura_honorarios", kI}});
    agregar("configuracion", {{"recibo_numero", QStringLiteral("INTEGER NOT NULL DEFAULT 1")}});
    agregar("recibos", {{"recibo_numero", kI}, {"idcontrato", kI}, {"idliquidacion", kI}, {"periodo", kV}});
    agregar("emisor_comprobante_fe", {{"punto_de_venta", kVarcharCero}, {"punto_de_venta_2", kVarcharCero}});
    agregar("comprobante_fe", {{"idcontrato", kI}, {"idliquidacion", kI}, {"cliente_condicion_iva", kV},
                               {"idcomprobante_asociado", kI}, {"archivo", kV}});
    agregar("emisor_comprobante_fe", {{"texto_adicional", kV}, {"tipo_comprobante", kV}, {"tipo_comprobante_2", kV}});
    agregar("comprobante_fe", {{"emisor_cuit", kV}});
    agregar("comprobante_wsaa_fe", {{"emisor_cuit", kV}});
    agregar("emisor_comprobante_fe", {{"clave", kV}, {"certificado", kV}});
    agregar("contratos", {{"deposito_garantia_moneda", kVarcharPesos}, {"deposito_garantia_moneda_simbolo", kVarcharPeso}});
    agregar("liquidaciones", {{"notas_inquilino_manual", kV10000}, {"notas_inquilino_auto", kV10000},
                              {"notas_propietario_manual", kV10000}, {"notas_propietario_auto", kV10000}});
    agregar("servicios_contrato", {{"monto", kN}, {"detalle", kV}, {"estado", kI}, {"aplicar_descuento_propietario", kI}});
    agregar("liquidaciones", {{"idcuentapago_inquilino", kI}, {"idcuentapago_propietario", kI},
                              {"fechahora_modificacion", kT}, {"fechahora_creacion", kT},
                              {"fecha_vencimiento_liquidacion", kT}});
    agregar("emails", {{"idemailssistema", kI}});
    agregar("historial_acciones", {{"idliquidacion", kI}, {"pc", kV}, {"usuario_sesion", kV}, {"idusuario_sesion", kI}});
    agregar("usuarios", {{"fecha_baja", kV}});
    agregar("comprobante_fe", {{"importe_neto_no_gravado", kImporteFe}, {"importe_exento", kImporteFe},
                               {"importe_tributos", kImporteFe}});
    agregar("configuracion", {{"test_titulo1", kV}, {"test_titulo2", kV}, {"test_titulo3", kV}, {"test_titulo4", kV},
                              {"test_titulo5", kV}, {"test_titulo6", kV}, {"test_titulo7", kV}, {"test_titulo8", kV},
                              {"test_titulo9", kV}, {"test_titulo10", kV}});
    agregar("inmuebles", {{"idclaseinmueble", kI}});
    agregar("contratos", {{"usa_icl", kI}, {"frecuencia_indexacion", kI}});
    return lista;
}

// Produces the combined table list. It starts from a copy of the base tables, appends each added
// column to its base table unless that table already has a column of the same name, and then
// appends the updater tables unchanged.
QList<TablaEsquema> construirTablas(const QList<ColumnaAgregada> &agregadas, const QList<TablaEsquema> &delActualizador)
{
    QList<TablaEsquema> resultado = Esquema::tablasIniciales();
    // At this point resultado holds only base tables. An entry aimed at caja, recibos,
    // comprobante_fe or another updater table therefore matches nothing. Those tables keep the
    // declarations given in construirTablasActualizador, even where the added entry declares a
    // different type.
    for (const ColumnaAgregada &agregada : agregadas) {
        // The name check ignores case, so a column is never listed twice. For example, if an added
        // entry named "NOTAS" targeted liquidaciones, the existing "notas" would cause it to be
        // skipped.
        for (TablaEsquema &t : resultado)
            if (t.nombre == agregada.tabla && !t.columna(agregada.columna.nombre))
                t.columnas.append(agregada.columna);
    }
    // Appended after the merge, so the updater tables come last and are not touched by the loop
    // above.
    resultado.append(delActualizador);
    return resultado;
}

// Every statement built from this list uses IF NOT EXISTS, so running it again leaves existing
// indices alone. ind_contratos_idinquilino2 and ind_inmuebles_idpropietario2 index columns that
// only the added-column list supplies, so those columns must exist before these statements run.
QList<IndiceEsquema> construirIndices()
{
    // Builds one IndiceEsquema. unico defaults to false; only ind_campo sets it, which makes
    // SQLite reject a second configuracion_sistema row with the same campo.
    const auto indice = [](const char *nombre, const char *tablaIndice, QStringList lista, bool unico = false) {
        return IndiceEsquema{QString::fromLatin1(nombre), QString::fromLatin1(tablaIndice), std::move(lista), unico};
    };
    // campos_personalizados_data gets no index on idcampopersonalizado: values
    // are always read and rewritten per person.
    return {
        indice("ind_contratos_idinmueble", "contratos", {QStringLiteral("idinmueble")}),
        indice("ind_liquidaciones_idcontrato", "liquidaciones", {QStringLiteral("idcontrato")}),
        indice("ind_tasas_idliquidacion", "tasas", {QStringLiteral("idliquidacion")}),
        indice("ind_precios_alquiler_idcontrato", "precios_alquiler", {QStringLiteral("idcontrato")}),
        indice("ind_tareas_contrato_idcontrato", "tareas_contrato", {QStringLiteral("idcontrato")}),
        indice("ind_campospersonalizadosdata_idpersona", "campos_personalizados_data", {QStringLiteral("idpersona")}),
        indice("ind_contratos_idinquilino", "contratos", {QStringLiteral("idinquilino")}),
        indice("ind_contratos_idinquilino2", "contratos", {QStringLiteral("idinquilino2")}),
        indice("ind_contratos_idgarante1", "contratos", {QStringLiteral("idgarante1")}),
        indice("ind_contratos_idgarante2", "contratos", {QStringLiteral("idgarante2")}),
        indice("ind_contratos_idgarante3", "contratos", {QStringLiteral("idgarante3")}),
        indice("ind_inmuebles_idpropietario", "inmuebles", {QStringLiteral("idpropietario")}),
        indice("ind_inmuebles_idpropietario2", "inmuebles", {QStringLiteral("idpropietario2")}),
        indice("ind_inmuebles_idadministracion", "inmuebles", {QStringLiteral("idadministracion")}),
        indice("ind_archivoscontrato_idarchivo", "archivos_contrato", {QStringLiteral("idarchivo")}),
        indice("ind_archivoscontrato_idcontrato", "archivos_contrato", {QStringLiteral("idcontrato")}),
        indice("ind_pagos_idliquidacion", "pagos", {QStringLiteral("idliquidacion")}),
        indice("ind_recibos_pagos_idpago", "recibos_pagos", {QStringLiteral("idpago")}),
        indice("ind_recibos_pagos_idrecibo", "recibos_pagos", {QStringLiteral("idrecibo")}),
        indice("ind_comprobantefe_idcontrato", "comprobante_fe", {QStringLiteral("idcontrato")}),
        indice("ind_comprobantefe_idliquidacion", "comprobante_fe", {QStringLiteral("idliquidacion")}),
        indice("ind_comprobanteitemsfe_idcomprobantefe", "comprobante_items_fe", {QStringLiteral("idcomprobante_fe")}),
        indice("ind_comprobantexmlfe_idcomprobantefe", "comprobante_xml_fe", {QStringLiteral("idcomprobante_fe")}),
        indice("ind_comprobantedatosopcionalesfe_idcomprobantefe", "comprobante_datosopcionales_fe",
               {QStringLiteral("idcomprobante_fe")}),
        indice("ind_campo", "configuracion_sistema", {QStringLiteral("campo")}, true),
        indice("ind_adicionalesdescuentos_idliquidacion", "adicionalesdescuentos", {QStringLiteral("idliquidacion")}),
        indice("ind_servicioscontrato_idcontrato_mes", "servicios_contrato",
               {QStringLiteral("idcontrato"), QStringLiteral("mes")}),
    };
}

// The rows expected in configuracion_sistema, each with a fixed id. Ids 4, 5, 25, 28, 29 and 32
// are not listed.
QList<InterruptorSistema> construirInterruptores()
{
    // Office data once kept here, now in configuracion: their rows stay, empty.
    static const std::pair<int, const char *> vacios[] = {
        {1, "membrete1"},         {2, "membrete2"},         {3, "p1"},
        {6, "fa"},                {7, "nombre_empresa"},    {8, "localidad"},
        {9, "provincia"},         {10, "pais"},             {11, "impuesto1"},
        {12, "impuesto2"},        {13, "impuesto3"},        {14, "impuesto4"},
        {15, "impuesto5"},        {16, "impuesto6"},        {17, "impuesto7"},
        {18, "impuesto8"},        {19, "impuesto9"},        {20, "impuesto10"},
        {21, "telefono_empresa"}, {22, "email_empresa"},    {23, "moneda"},
        {24, "moneda_simbolo"},   {26, "membrete_inquilino"}, {27, "membrete_propietario"},
        {30, "recibo_numero"},
    };
    QList<InterruptorSistema> lista;
    // Each of the 25 former office settings gets an empty value and 0 as its last field.
    for (const auto &[id, campo] : vacios)
        lista.append({id, QString::fromLatin1(campo), QString(), 0});
    // The four switches that follow carry a text value of "1" or "0" and 1 as their last field.
    lista.append({31, QStringLiteral("backup_online_forzado"), QStringLiteral("1"), 1});
    lista.append({33, QStringLiteral("email_masivo_recordatorio_pago"), QStringLiteral("0"), 1});
    lista.append({34, QStringLiteral("usa_icl_automatico"), QStringLiteral("0"), 1});
    lista.append({35, QStringLiteral("usa_indexacion"), QStringLiteral("0"), 1});
    return lista;
}

// Builds the body of a system email. The lines are fixed, and the caller's sentence becomes the
// third line. Markers such as %locatario% and %montoalquiler% are left as literal text in the
// result.
QString textoPlantillaSistema(const QString &oracion)
{
    const QStringList lineas = {
        QStringLiteral("Hola %locatario%,"),
        QString(),
        oracion,
        QString(),
        QStringLiteral("Inmueble: %direccion%"),
        QStringLiteral("Periodo: %periodo%"),
        QStringLiteral("Fecha de vencimiento: %fechavencimiento%"),
        QStringLiteral("Monto de alquiler: %montoalquiler%"),
        QString(),
        QStringLiteral("Cualquier consulta no dude en contactarse con nosotros."),
    };
    QString texto;
    // Every line, including the last and the empty ones, ends in "\r\n". The ten lines therefore
    // give a text ending in CRLF, with a blank line after the greeting, after the sentence and
    // before the closing line.
    for (const QString &linea : lineas)
        texto += linea + QStringLiteral("\r\n");
    return texto;
}

// The members are initialized in declaration order. tablas reads columnasAgregadas and
// tablasActualizador, so those two must stay declared above it; moving tablas up would pass lists
// that are not yet built.
struct Catalogo {
    QList<TablaEsquema> tablasActualizador = construirTablasActualizador();
    QList<ColumnaAgregada> columnasAgregadas = construirColumnasAgregadas();
    QList<TablaEsquema> tablas = construirTablas(columnasAgregadas, tablasActualizador);
    QList<IndiceEsquema> indices = construirIndices();
    QList<InterruptorSistema> interruptores = construirInterruptores();
};

// Built on the first call of any accessor that uses it. C++ guarantees that this function-local
// static is initialized once, even when several threads call it at the same time.
const Catalogo &catalogo()
{
    static const Catalogo c;
    return c;
}

}  // namespace

// Joins "name type" pairs with ", ". For example, tipostasa gives "CREATE TABLE tipostasa (id
// INTEGER PRIMARY KEY AUTOINCREMENT, tasa VARCHAR)". There is no IF NOT EXISTS, so SQLite rejects
// it when the table is already there.
QString TablaEsquema::sentenciaCrear() const
{
    QStringList definiciones;
    for (const ColumnaEsquema &c : columnas)
        definiciones << c.nombre + QLatin1Char(' ') + c.tipo;
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(nombre, definiciones.join(QStringLiteral(", ")));
}

// Column names in definition order. For base tables taken from tablas(), the merged added columns
// follow the original ones.
QStringList TablaEsquema::nombresColumnas() const
{
    QStringList nombres;
    for (const ColumnaEsquema &c : columnas)
        nombres << c.nombre;
    return nombres;
}

// Compares names without regard to case and returns the first match, or null when there is none.
// The pointer refers into this table's columnas list, so appending to that list may invalidate it.
// construirTablas only tests it for null before appending.
const ColumnaEsquema *TablaEsquema::columna(const QString &nombreColumna) const
{
    for (const ColumnaEsquema &c : columnas)
        if (c.nombre.compare(nombreColumna, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Every column is sorted ascending. For example, ind_servicioscontrato_idcontrato_mes gives
// "CREATE INDEX IF NOT EXISTS ind_servicioscontrato_idcontrato_mes ON servicios_contrato
// (idcontrato ASC, mes ASC)", and ind_campo gives "CREATE UNIQUE INDEX IF NOT EXISTS ind_campo ON
// configuracion_sistema (campo ASC)".
QString IndiceEsquema::sentenciaCrear() const
{
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
        .arg(unico ? QStringLiteral("UNIQUE ") : QString(), nombre, tabla,
             columnas.join(QStringLiteral(" ASC, ")) + QStringLiteral(" ASC"));
}

// Has its own static, separate from Catalogo, so construirTablas can read it while the catalog is
// still being built.
const QList<TablaEsquema> &Esquema::tablasIniciales()
{
    static const QList<TablaEsquema> tablas = construirTablasIniciales();
    return tablas;
}

// Creates only the base tables with their first columns, then inserts the starting rows. Added
// columns, updater tables and indices are not created here. Every statement runs while one
// Transaccion scoped to this call is alive.
void Esquema::crearTablasIniciales(BaseDatos &db)
{
    Transaccion transaccion(db);
    for (const TablaEsquema &tabla : tablasIniciales())
        db.ejecutar(tabla.sentenciaCrear());
    // Exactly one configuracion row is inserted, with both letterhead texts set to the empty
    // string rather than NULL.
    db.ejecutar(QStringLiteral("INSERT INTO configuracion (membrete1, membrete2) VALUES ('', '')"));
    const QStringList nombres = {QStringLiteral("ABL"),      QStringLiteral("Agua"),     QStringLiteral("Luz"),
                                 QStringLiteral("Gas"),      QStringLiteral("Teléfono"), QStringLiteral("Expensas"),
                                 QStringLiteral("Rentas")};
    // Ids are bound explicitly as i + 1, so "ABL" gets 1 and "Rentas" gets 7. tiposTasaAgregados
    // continues from id 8.
    for (int i = 0; i < nombres.size(); ++i)
        db.ejecutar(QStringLiteral("INSERT INTO tipostasa (id, tasa) VALUES (:id, :tasa)"),
                    {{QStringLiteral(":id"), i + 1}, {QStringLiteral(":tasa"), nombres.at(i)}});
}

const QList<TablaEsquema> &Esquema::tablasActualizador()
{
    return catalogo().tablasActualizador;
}

const QList<ColumnaAgregada> &Esquema::columnasAgregadas()
{
    return catalogo().columnasAgregadas;
}

// Base tables come first, with their added columns merged in; the updater tables follow in their
// listed order.
const QList<TablaEsquema> &Esquema::tablas()
{
    return catalogo().tablas;
}

// Unlike TablaEsquema::columna, the name must match exactly, including case. The pointer refers
// into the static catalog and stays valid for the life of the program. Null means no table of that
// name.
const TablaEsquema *Esquema::tabla(const QString &nombre)
{
    for (const TablaEsquema &t : tablas())
        if (t.nombre == nombre)
            return &t;
    return nullptr;
}

const QList<IndiceEsquema> &Esquema::indices()
{
    return catalogo().indices;
}

const QList<InterruptorSistema> &Esquema::interruptoresSistema()
{
    return catalogo().interruptores;
}

// Ids 1 and 2 each pair a subject with a body from textoPlantillaSistema; the two bodies differ
// only in their third line.
const QList<PlantillaEmailSistema> &Esquema::plantillasEmailSistema()
{
    static const QList<PlantillaEmailSistema> lista = {
        {1, QStringLiteral("Recordatorio de próximo pago de alquiler"),
         textoPlantillaSistema(
             QStringLiteral("Este es un mensaje automático de recordatorio de pago de alquiler."))},
        {2, QStringLiteral("Pago de alquiler pendiente - Vencido"),
         textoPlantillaSistema(QStringLiteral("Este es un mensaje automático indicando que el pago del alquiler se "
                                              "encuentra pendiente y vencido."))},
    };
    return lista;
}

QString Esquema::ambitoPlantillasSistema()
{
    return QStringLiteral("sistema");
}

QString Esquema::destinatarioPlantillasSistema()
{
    return QStringLiteral("Inquilino");
}

// Tax types numbered 8 to 10, following the seven that crearTablasIniciales inserts with ids 1 to
// 7.
const QList<TipoTasa> &Esquema::tiposTasaAgregados()
{
    static const QList<TipoTasa> lista = {
        {8, QStringLiteral("Tasa 8"), 0},
        {9, QStringLiteral("Tasa 9"), 0},
        {10, QStringLiteral("Tasa 10"), 0},
    };
    return lista;
}

}  // namespace tenvora
