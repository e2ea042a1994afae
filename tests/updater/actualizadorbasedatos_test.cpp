/*
 * Tests for ActualizadorBaseDatos, which brings an SQLite office file up to the schema catalogue
 * in Esquema. Each test builds a file with OficinaPrueba, either empty, partly aged by hand or
 * already current. It then runs the updater and checks the result against the catalogue through
 * comprobarContraCatalogo, or checks specific rows. The tests also cover that office data and
 * edited rows survive, and that a second run changes nothing but the reminder queue and missing
 * due dates.
 */
#include "core/esquema.h"
#include "support/oficinaprueba.h"
#include "updater/actualizadorbasedatos.h"
#include "updater/basesantiguas.h"

#include <gtest/gtest.h>

#include <QSet>

namespace tenvora {
namespace {

using prueba::OficinaPrueba;

// Column names are compared in lower case because SQLite treats them case-insensitively, and an
// older file may spell one with a capital.
QStringList enMinusculas(const QStringList &nombres)
{
    QStringList resultado;
    for (const QString &n : nombres)
        resultado << n.toLower();
    return resultado;
}

bool esTablaInicial(const QString &nombre)
{
    for (const TablaEsquema &t : Esquema::tablasIniciales())
        if (t.nombre == nombre)
            return true;
    return false;
}

// The file against the catalogue: every table with its columns (in order for
// the initial tables, whose order the program relies on; as a set for the
// updater's own, whose order depends on the file's age), the indexes, the
// switch rows (with their delivered values unless the office changed them),
// the system templates and the tax kinds.
void comprobarContraCatalogo(BaseDatos &db, bool valoresDeFabrica = true)
{
    for (const TablaEsquema &tabla : Esquema::tablas()) {
        SCOPED_TRACE(tabla.nombre.toStdString());
        // An ASSERT in this void helper returns from the helper only. The calling test continues
        // but is marked failed.
        ASSERT_TRUE(db.existeTabla(tabla.nombre));
        const QStringList enArchivo = enMinusculas(prueba::columnasEnArchivo(db, tabla.nombre));
        const QStringList esperadas = enMinusculas(tabla.nombresColumnas());
        if (esTablaInicial(tabla.nombre)) {
            EXPECT_EQ(enArchivo, esperadas);
        } else {
            // The set comparison ignores order, and the size check catches a duplicated column
            // that the set would hide.
            EXPECT_EQ(QSet<QString>(enArchivo.begin(), enArchivo.end()),
                      QSet<QString>(esperadas.begin(), esperadas.end()));
            EXPECT_EQ(enArchivo.size(), esperadas.size());
        }
    }

    for (const IndiceEsquema &indice : Esquema::indices()) {
        SCOPED_TRACE(indice.nombre.toStdString());
        // Each index must belong to the table the catalogue names, with its columns in catalogue
        // order.
        EXPECT_EQ(db.valor(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = :n"),
                           {{QStringLiteral(":n"), indice.nombre}})
                      .toString(),
                  indice.tabla);
        const Filas columnas = db.consultar(QStringLiteral("PRAGMA index_info(%1)").arg(indice.nombre));
        QStringList nombres;
        for (int i = 0; i < columnas.cantidad(); ++i)
            nombres << columnas.valor(i, QStringLiteral("name")).toString();
        EXPECT_EQ(nombres, indice.columnas);
        // The unique flag is only in index_list. If the index is not listed there, no uniqueness
        // check is made.
        const Filas lista = db.consultar(QStringLiteral("PRAGMA index_list(%1)").arg(indice.tabla));
        for (int i = 0; i < lista.cantidad(); ++i) {
            if (lista.valor(i, QStringLiteral("name")).toString() == indice.nombre) {
                EXPECT_EQ(lista.valor(i, QStringLiteral("unique")).toInt() == 1, indice.unico);
            }
        }
    }

    // Each switch row must exist exactly once with its fixed id. The value and estado are checked
    // only for files the office has not changed.
    for (const InterruptorSistema &s : Esquema::interruptoresSistema()) {
        SCOPED_TRACE(s.campo.toStdString());
        const Filas fila = db.consultar(
            QStringLiteral("SELECT id, valor, estado FROM configuracion_sistema WHERE campo = :c"),
            {{QStringLiteral(":c"), s.campo}});
        ASSERT_EQ(fila.cantidad(), 1);
        EXPECT_EQ(fila.valor(0, QStringLiteral("id")).toInt(), s.id);
        if (valoresDeFabrica) {
            EXPECT_EQ(fila.valor(0, QStringLiteral("valor")).toString(), s.valor);
            EXPECT_EQ(fila.valor(0, QStringLiteral("estado")).toInt(), s.estado);
        }
    }

    // Tax kinds added by the updater must stay hidden (visible 0).
    for (const TipoTasa &t : Esquema::tiposTasaAgregados()) {
        const Filas fila = db.consultar(QStringLiteral("SELECT tasa, visible FROM tipostasa WHERE id = :id"),
                                        {{QStringLiteral(":id"), t.id}});
        ASSERT_EQ(fila.cantidad(), 1);
        EXPECT_EQ(fila.valor(0, QStringLiteral("tasa")).toString(), t.tasa);
        EXPECT_EQ(fila.valor(0, QStringLiteral("visible")).toInt(), 0);
    }
    // The seven original tax kinds, ids up to 7, must all still be visible.
    EXPECT_EQ(db.valor(QStringLiteral("SELECT COUNT(*) FROM tipostasa WHERE id <= 7 AND visible = 1")).toInt(), 7);
}

TEST(ActualizadorBaseDatos, UnArchivoConSoloLasTablasInicialesQuedaCompleto)
{
    OficinaPrueba oficina;
    QStringList registro;
    // The callback collects each progress line in order.
    ActualizadorBaseDatos(oficina.db()).ejecutar([&](const QString &linea) { registro << linea; });

    comprobarContraCatalogo(oficina.db());
    ASSERT_FALSE(registro.isEmpty());
    EXPECT_EQ(registro.first(), QStringLiteral("Comenzando el proceso de actualización..."));
    EXPECT_EQ(registro.last(), QStringLiteral("Actualización finalizada."));

    // The settlement columns in the fixed order the working tables copy.
    EXPECT_EQ(prueba::columnasEnArchivo(oficina.db(), QStringLiteral("liquidaciones")),
              (QStringList{"id", "idcontrato", "cuota", "monto_alquiler", "punitorios", "monto_pagado", "monto_resta",
                           "porc_admin", "mes_pago", "fecha_alta", "fecha_modificacion", "fecha_liquidacion", "notas",
                           "porc_punitorios", "adicionales", "descuentos", "monto_admin", "monto_punitorios",
                           "tipo_monto_admin", "tipo_monto_punitorios", "fecha_pago_propietario",
                           "fecha_pago_inquilino", "pagado", "notas_propietario", "adicionales_propietario",
                           "descuentos_propietario", "fecha_liquidacion_propietario", "iva_porcentaje",
                           "iva_incluido", "honorarios", "notas_internas", "pago_asegurado",
                           "tipo_factura_honorarios", "notas_inquilino_manual", "notas_inquilino_auto",
                           "notas_propietario_manual", "notas_propietario_auto", "idcuentapago_inquilino",
                           "idcuentapago_propietario", "fechahora_modificacion", "fechahora_creacion",
                           "fecha_vencimiento_liquidacion"}));

    // Declarations as the catalogue gives them, checked on a few telling columns.
    const Filas info = oficina.db().consultar(QStringLiteral("PRAGMA table_info(contratos)"));
    // dflt_value is the default's SQL text, so a string default comes back quoted, as '10'.
    for (int i = 0; i < info.cantidad(); ++i) {
        if (info.valor(i, QStringLiteral("name")).toString() != QLatin1String("dia_vencimiento_pago"))
            continue;
        EXPECT_EQ(info.valor(i, QStringLiteral("type")).toString(), QStringLiteral("VARCHAR"));
        EXPECT_EQ(info.valor(i, QStringLiteral("notnull")).toInt(), 1);
        EXPECT_EQ(info.valor(i, QStringLiteral("dflt_value")).toString(), QStringLiteral("'10'"));
    }
}

TEST(ActualizadorBaseDatos, LasPlantillasDelSistemaTienenSuTextoExacto)
{
    OficinaPrueba oficina;
    ActualizadorBaseDatos(oficina.db()).ejecutar();
    const Filas filas = oficina.db().consultar(
        QStringLiteral("SELECT idemailssistema, asunto, texto, ambito, para FROM emails ORDER BY idemailssistema"));
    // Exactly two system templates, ids 1 and 2, both addressed to the tenant. Their texts use
    // CRLF line breaks.
    ASSERT_EQ(filas.cantidad(), 2);
    EXPECT_EQ(filas.valor(0, QStringLiteral("asunto")).toString(),
              QStringLiteral("Recordatorio de próximo pago de alquiler"));
    EXPECT_EQ(filas.valor(0, QStringLiteral("texto")).toString(),
              QStringLiteral("Hola %locatario%,\r\n\r\nEste es un mensaje automático de recordatorio de pago de "
                             "alquiler.\r\n\r\nInmueble: %direccion%\r\nPeriodo: %periodo%\r\nFecha de vencimiento: "
                             "%fechavencimiento%\r\nMonto de alquiler: %montoalquiler%\r\n\r\nCualquier consulta no "
                             "dude en contactarse con nosotros.\r\n"));
    EXPECT_EQ(filas.valor(1, QStringLiteral("asunto")).toString(), QStringLiteral("Pago de alquiler pendiente - Vencido"));
    EXPECT_TRUE(filas.valor(1, QStringLiteral("texto"))
                    .toString()
                    .contains(QStringLiteral("\r\n\r\nEste es un mensaje automático indicando que el pago del "
                                             "alquiler se encuentra pendiente y vencido.\r\n\r\n")));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(filas.valor(i, QStringLiteral("idemailssistema")).toInt(), i + 1);
        EXPECT_EQ(filas.valor(i, QStringLiteral("ambito")).toString(), QStringLiteral("sistema"));
        EXPECT_EQ(filas.valor(i, QStringLiteral("para")).toString(), QStringLiteral("Inquilino"));
    }
}

// A file from the middle of the schema's life, partly by hand: some columns
// there already (one of them spelt with a capital), tables with rows, a
// switch and a template the office changed, pending reminders.
TEST(ActualizadorBaseDatos, UnArchivoDeEdadMediaQuedaCompletoSinPerderDatos)
{
    OficinaPrueba oficina;
    BaseDatos &db = oficina.db();
    prueba::llevarBaseHasta(db, QStringLiteral("tasas"), QStringLiteral("estado"));
    db.ejecutar(QStringLiteral("ALTER TABLE personas ADD COLUMN Notas VARCHAR(10000) NOT NULL DEFAULT ''"));
    prueba::insertarFila(db, QStringLiteral("personas"),
                         {{QStringLiteral("nombre"), QStringLiteral("Ana")}, {QStringLiteral("Notas"), QStringLiteral("vieja nota")}});
    prueba::insertarFila(db, QStringLiteral("caja"),
                         {{QStringLiteral("concepto"), QStringLiteral("Ingreso")}, {QStringLiteral("monto"), QStringLiteral("15.50")}});
    prueba::insertarFila(db, QStringLiteral("tareas_contrato"), {{QStringLiteral("idcontrato"), 4}});
    // Switch 31 carries a value the office chose, which is why the catalogue check below skips
    // factory values.
    prueba::insertarFila(db, QStringLiteral("configuracion_sistema"),
                         {{QStringLiteral("id"), 31}, {QStringLiteral("campo"), QStringLiteral("backup_online_forzado")},
                          {QStringLiteral("valor"), QStringLiteral("0")}, {QStringLiteral("estado"), 1}});
    prueba::insertarFila(db, QStringLiteral("emails"),
                         {{QStringLiteral("asunto"), QStringLiteral("Mi recordatorio")},
                          {QStringLiteral("texto"), QStringLiteral("Texto propio")},
                          {QStringLiteral("ambito"), QStringLiteral("sistema")},
                          {QStringLiteral("para"), QStringLiteral("Inquilino")}});
    // The office's own template is marked as system template 1. The updater must keep its text and
    // add only template 2.
    db.ejecutar(QStringLiteral("ALTER TABLE emails ADD COLUMN idemailssistema INTEGER NOT NULL DEFAULT 0"));
    db.ejecutar(QStringLiteral("UPDATE emails SET idemailssistema = 1"));
    prueba::insertarFila(db, QStringLiteral("emails_recordatorio_pago"), {{QStringLiteral("idcontrato"), 4}});

    ActualizadorBaseDatos(db).ejecutar();

    comprobarContraCatalogo(db, false);
    const QStringList personas = prueba::columnasEnArchivo(db, QStringLiteral("personas"));
    EXPECT_EQ(personas.count(QStringLiteral("Notas")), 1);
    EXPECT_FALSE(personas.contains(QStringLiteral("notas")));
    EXPECT_EQ(db.valor(QStringLiteral("SELECT notas FROM personas")).toString(), QStringLiteral("vieja nota"));
    // Columns added to rows that already exist get their defaults. Here caja.tipo becomes 0, and
    // tareas_contrato gets an empty concepto and recordar_global 0, hence "4//0".
    EXPECT_EQ(db.valor(QStringLiteral("SELECT monto || '/' || tipo FROM caja")).toString(), QStringLiteral("15.50/0"));
    EXPECT_EQ(db.valor(QStringLiteral("SELECT idcontrato || '/' || concepto || '/' || recordar_global FROM tareas_contrato"))
                  .toString(),
              QStringLiteral("4//0"));
    EXPECT_EQ(db.valor(QStringLiteral("SELECT valor FROM configuracion_sistema WHERE campo = 'backup_online_forzado'"))
                  .toString(),
              QStringLiteral("0"));
    EXPECT_EQ(db.valor(QStringLiteral("SELECT texto FROM emails WHERE idemailssistema = 1")).toString(),
              QStringLiteral("Texto propio"));
    EXPECT_EQ(db.valor(QStringLiteral("SELECT COUNT(*) FROM emails WHERE idemailssistema = 2")).toInt(), 1);
    EXPECT_EQ(db.valor(QStringLiteral("SELECT COUNT(*) FROM emails_recordatorio_pago")).toInt(), 0);
}

TEST(ActualizadorBaseDatos, UnaSegundaVueltaSoloVaciaLosRecordatoriosYCompletaVencimientos)
{
    // The file already matches the catalogue, so this run is a second pass.
    OficinaPrueba oficina(OficinaPrueba::Base::Actual);
    BaseDatos &db = oficina.db();
    const qint64 contrato = prueba::insertarFila(
        db, QStringLiteral("contratos"),
        {{QStringLiteral("fecha_comienzo"), QStringLiteral("20240115")},
         {QStringLiteral("dia_vencimiento_pago"), QStringLiteral("10")},
         {QStringLiteral("tipo_recibo_inquilino"), 1},
         {QStringLiteral("tipo_recibo_propietario"), 2}});
    // This settlement already has a due date, and it must come through unchanged.
    prueba::insertarFila(db, QStringLiteral("liquidaciones"),
                         {{QStringLiteral("idcontrato"), contrato}, {QStringLiteral("mes_pago"), QStringLiteral("202403")},
                          {QStringLiteral("fecha_vencimiento_liquidacion"), QStringLiteral("20240301")}});
    // No due date. With dia_vencimiento_pago 10 and mes_pago 202404, the updater is expected to
    // fill in 20240510.
    const qint64 sinFecha = prueba::insertarFila(
        db, QStringLiteral("liquidaciones"),
        {{QStringLiteral("idcontrato"), contrato}, {QStringLiteral("mes_pago"), QStringLiteral("202404")}});
    prueba::insertarFila(db, QStringLiteral("precios_alquiler"),
                         {{QStringLiteral("idcontrato"), contrato}, {QStringLiteral("monto_alquiler"), 1000},
                          {QStringLiteral("monto_inicial"), 1200}});
    prueba::insertarFila(db, QStringLiteral("emails_recordatorio_pago"), {{QStringLiteral("idcontrato"), contrato}});

    // The dump leaves out the reminder table, which the updater empties on every run.
    const QStringList antes = prueba::volcado(db, {QStringLiteral("emails_recordatorio_pago")});
    ActualizadorBaseDatos(db).ejecutar();

    EXPECT_EQ(db.valor(QStringLiteral("SELECT COUNT(*) FROM emails_recordatorio_pago")).toInt(), 0);
    EXPECT_EQ(db.valor(QStringLiteral("SELECT fecha_vencimiento_liquidacion FROM liquidaciones WHERE id = :id"),
                       {{QStringLiteral(":id"), sinFecha}})
                  .toString(),
              QStringLiteral("20240510"));
    // The filled date is blanked again, so the remaining difference between the dumps should be
    // nothing.
    db.ejecutar(QStringLiteral("UPDATE liquidaciones SET fecha_vencimiento_liquidacion = '' WHERE id = :id"),
                {{QStringLiteral(":id"), sinFecha}});
    const QStringList despues = prueba::volcado(db, {QStringLiteral("emails_recordatorio_pago")});
    QStringList diferencias;
    for (const QString &linea : antes)
        if (!despues.contains(linea))
            diferencias << QStringLiteral("- ") + linea;
    for (const QString &linea : despues)
        if (!antes.contains(linea))
            diferencias << QStringLiteral("+ ") + linea;
    EXPECT_TRUE(diferencias.isEmpty()) << diferencias.join(QLatin1Char('\n')).toStdString();
    // contains() misses a line duplicated on one side, so the sizes are compared as well.
    EXPECT_EQ(despues.size(), antes.size());
}

TEST(ActualizadorBaseDatos, UnaTablaDelActualizadorVaciaRecibeSusColumnas)
{
    OficinaPrueba oficina;
    // The file is built without comprobante_fe.archivo, and the table has no rows. The updater
    // must still add the column.
    prueba::llevarBaseHasta(oficina.db(), QStringLiteral("configuracion"), QStringLiteral("p1"));
    ASSERT_FALSE(prueba::columnasEnArchivo(oficina.db(), QStringLiteral("comprobante_fe")).contains(QStringLiteral("archivo")));
    ActualizadorBaseDatos(oficina.db()).ejecutar();
    EXPECT_TRUE(prueba::columnasEnArchivo(oficina.db(), QStringLiteral("comprobante_fe")).contains(QStringLiteral("archivo")));
    comprobarContraCatalogo(oficina.db());
}

}  // namespace
}  // namespace tenvora
