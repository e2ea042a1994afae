/*
 * Tests the command-line settlement commands (liquidar, mes, borrar-liquidacion and recibo-numero)
 * against a prepared office database. The fixture creates one contract with a 3500 charge for
 * installment 4, and every run is prefixed with --hoy 20240415, so late-payment interest and
 * stored dates are fixed. Each test runs commands through prueba::correr and reads their JSON
 * answer through Corrida::objeto. It then checks the stored rows directly with SQL through columna
 * and oficina.contar. TearDown clears the fixed day and resets the working directory, because a
 * run may leave it inside the office folder.
 */
#include "cli/tenvoracli.h"
#include "cli/corrida.h"

#include "core/reloj.h"
#include "support/datos/datosprueba.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::Corrida;

class PagosCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test works on this single contract; c() turns its id into the command-line
        // argument.
        idcontrato = oficina.contrato();
        // Adds the 3500 charge labelled "cuota 4" for installment 4, which later shows up as
        // adicionales 3500 and in the owner's note of the April settlement.
        oficina.servicio(idcontrato, 1, 4, 3500, QStringLiteral("cuota 4"), true);
    }
    void TearDown() override
    {
        // Clears any fixed day so it does not carry over into the next test.
        Reloj::fijarHoy({});
        QDir::setCurrent(QDir::tempPath());
    }

    // The fixed day 20240415 is what yields fecha_liquidacion "20240415" and the 5 days of late
    // interest checked below.
    Corrida correr(const QStringList &argumentos) { return prueba::correr(QStringList{"--hoy", "20240415"} + argumentos); }
    // Reads one column of one liquidaciones row by id; the column name is pasted into the SQL
    // text, and every caller here passes a literal name.
    QVariant columna(qint64 id, const char *nombre)
    {
        return oficina.db().valor(QStringLiteral("SELECT %1 FROM liquidaciones WHERE id = :id").arg(nombre), {{":id", id}});
    }

    prueba::OficinaDatos oficina;
    qint64 idcontrato = 0;
    QString c() const { return QString::number(idcontrato); }
};

// Pays April in two parts, first 60000 with automatic interest and three notes, then 46000 with
// explicit dates, and checks that the month then adds up.
TEST_F(PagosCliTest, LiquidarElMesEnDosPagosComoElDialogo)
{
    const Corrida primera = correr({"liquidar", c(), "202404", "--pagado", "60000", "--punitorios", "auto",
                                    "--nota-inquilino", "Dijo \"hola\"", "--nota-propietario", "al dueño",
                                    "--nota-interna", "interna"});
    ASSERT_EQ(primera.estado, 0) << primera.errores.toStdString();
    const qint64 id1 = primera.objeto().value("idliquidacion").toInteger();
    ASSERT_GT(id1, 0);
    EXPECT_DOUBLE_EQ(columna(id1, "punitorios").toDouble(), 2500);  // 5 days at 0.5 % of 100000
    EXPECT_DOUBLE_EQ(columna(id1, "monto_pagado").toDouble(), 60000);
    EXPECT_DOUBLE_EQ(columna(id1, "adicionales").toDouble(), 3500);
    // 6050 equals a 5 % fee on the 100000 rent plus 21 % VAT (5000 × 1.21), the same rule the
    // periods test spells out.
    EXPECT_DOUBLE_EQ(columna(id1, "honorarios").toDouble(), 6050);
    EXPECT_EQ(columna(id1, "fecha_liquidacion").toString(), "20240415");
    EXPECT_EQ(columna(id1, "cuota").toInt(), 4);
    EXPECT_EQ(columna(id1, "notas_inquilino_manual").toString(), "Dijo \"hola\"");
    // The owner's note gets a generated line for the 3500 charge, then CRLF, then the manual text.
    EXPECT_EQ(columna(id1, "notas_propietario_manual").toString(), "* Adic. Inq.: $3500.- [ABL] cuota 4\r\nal dueño");
    EXPECT_EQ(columna(id1, "notas_internas").toString(), "interna");
    // Row counts after the first payment; the second payment must leave adicionalesdescuentos at
    // the same count.
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM adicionalesdescuentos"), 2);
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM tasas"), 1);

    // Dates are given as dd/MM/yyyy and are stored as yyyyMMdd, as the checks that follow show.
    const Corrida segunda = correr({"liquidar", c(), "202404", "--pagado", "46000", "--fecha", "16/04/2024",
                                    "--fecha-propietario", "20/04/2024", "--punitorios", "2500"});
    ASSERT_EQ(segunda.estado, 0) << segunda.errores.toStdString();
    const qint64 id2 = segunda.objeto().value("idliquidacion").toInteger();
    EXPECT_GT(id2, id1);
    EXPECT_DOUBLE_EQ(columna(id2, "punitorios").toDouble(), 2500);
    // The second row still reports adicionales 3500 even though no new charge rows are created.
    EXPECT_DOUBLE_EQ(columna(id2, "adicionales").toDouble(), 3500);
    EXPECT_EQ(columna(id2, "fecha_liquidacion").toString(), "20240416");
    EXPECT_EQ(columna(id2, "fecha_liquidacion_propietario").toString(), "20240420");
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM adicionalesdescuentos"), 2);

    const Corrida mes = correr({"mes", c(), "202404"});
    ASSERT_EQ(mes.estado, 0);
    // 106000 = 100000 rent + 2500 interest + 3500 charge, and it equals 60000 + 46000 paid, so the
    // month is settled exactly.
    EXPECT_DOUBLE_EQ(mes.objeto().value("totalAPagar").toDouble(), 106000);
    EXPECT_DOUBLE_EQ(mes.objeto().value("totalPagado").toDouble(), 106000);
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM historial_acciones WHERE accion LIKE 'Fechas Liquidacion.%'"), 2);
}

// Every bad command must fail, print nothing and leave the database untouched. Exit code 2 marks a
// malformed command line (missing argument, wrong period format, non-integer id). Exit code 1
// marks well-formed input whose values or targets are rejected.
TEST_F(PagosCliTest, DatosMalosSeRechazanSinCambiarNada)
{
    struct Caso {
        QStringList argumentos;
        int estado;
        const char *mensaje;
    };
    // 500000000000000 is above the 999999999999.99 that the next test accepts, 31/02/2024 is not a
    // calendar date, and 203001 falls outside the 2021 to 2027 range.
    const std::vector<Caso> casos = {
        {{"liquidar", c(), "202404", "--pagado", "abc"}, 1, "--pagado: \"abc\" no es un importe válido."},
        {{"liquidar", c(), "202404", "--pagado", "-"}, 1, "Monto Pagado: \"-\" no es un importe válido."},
        {{"liquidar", c(), "202404", "--pagado", "500000000000000"}, 1, "Monto Pagado: El importe es demasiado grande."},
        {{"liquidar", c(), "202404", "--pagado", "1", "--punitorios", "1000000000000"}, 1,
         "Punitorios: El importe es demasiado grande."},
        {{"liquidar", c(), "202404", "--pagado", "1", "--punitorios", "mucho"}, 1,
         "--punitorios: \"mucho\" no es un importe válido."},
        {{"liquidar", c(), "202404", "--pagado", "1", "--fecha", "31/02/2024"}, 1,
         "Fecha del Pago del Inquilino: \"31/02/2024\" no es una fecha válida."},
        {{"liquidar", c(), "202404", "--pagado", "1", "--fecha-propietario", "ayer"}, 1,
         "Fecha del Pago al Propietario: \"ayer\" no es una fecha válida."},
        {{"liquidar", "4711", "202404", "--pagado", "1"}, 1, "No existe el contrato 4711."},
        {{"liquidar", c(), "203001", "--pagado", "1"}, 1, "El período 203001 no está entre los años que ofrece el diálogo (2021 a 2027)."},
        {{"liquidar", c(), "202404"}, 2, "liquidar necesita el número de contrato, el período y --pagado."},
        {{"liquidar", c(), "2024-04", "--pagado", "1"}, 2, "El período debe tener el formato aaaamm"},
        {{"liquidar", c(), "202404", "--pagado"}, 2, "Falta el valor de --pagado."},
        {{"borrar-liquidacion", "99"}, 1, "No existe la liquidación 99."},
        {{"borrar-liquidacion", "uno"}, 2, "El número de liquidación debe ser un entero"},
        {{"recibo-numero", "99"}, 1, "No existe la liquidación 99."},
        {{"recibo-numero"}, 2, "recibo-numero necesita el número de liquidación."},
    };
    for (const Caso &caso : casos) {
        const Corrida r = correr(caso.argumentos);
        EXPECT_EQ(r.estado, caso.estado) << caso.argumentos.join(' ').toStdString();
        // Only a substring of standard error is required, so extra lines around the message do not
        // fail the case.
        EXPECT_TRUE(r.errores.contains(QString::fromUtf8(caso.mensaje)))
            << caso.argumentos.join(' ').toStdString() << ": " << r.errores.toStdString();
        EXPECT_TRUE(r.salida.isEmpty());
    }
    // After all the rejected runs, no settlement, settlement history entry or receipt may exist.
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM liquidaciones"), 0);
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM historial_acciones WHERE accion LIKE '%Liquidacion%'"), 0);
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM recibos"), 0);
}

// Two payments of the largest amount a box takes: the month's total paid and
// what is left to pay are exact, never a wrapped-around debt.
TEST_F(PagosCliTest, DosPagosDelMayorImporteSumanExacto)
{
    qint64 segunda = 0;
    for (int i = 0; i < 2; ++i) {
        // The same maximum amount is paid twice, and segunda keeps the id of the second row.
        const Corrida r = correr({"liquidar", c(), "202404", "--pagado", "999999999999.99"});
        ASSERT_EQ(r.estado, 0) << r.errores.toStdString();
        segunda = r.objeto().value("idliquidacion").toInteger();
    }
    const Corrida mes = correr({"mes", c(), "202404"});
    ASSERT_EQ(mes.estado, 0) << mes.errores.toStdString();
    // EXPECT_EQ instead of DOUBLE_EQ: 2 × 999999999999.99 must come back as exactly
    // 1999999999999.98.
    EXPECT_EQ(mes.objeto().value("totalPagado").toDouble(), 1999999999999.98);
    const double totalAPagar = mes.objeto().value("totalAPagar").toDouble();
    EXPECT_GT(totalAPagar, 0);
    // The second row's remaining amount must equal the month total minus that single payment, with
    // no precision lost.
    EXPECT_EQ(columna(segunda, "monto_resta").toDouble(), totalAPagar - 999999999999.99);
}

// Ids past 32 bits travel whole: a contract and a settlement whose ids cut to
// 32 bits would name the first contract's rows are paid and deleted as
// themselves.
TEST_F(PagosCliTest, IdsDeMasDe32BitsLleganEnterosALaFilaJusta)
{
    // idChica is the first contract's first settlement id; its low 32 bits are what the large
    // settlement id will share.
    const qint64 idChica = correr({"liquidar", c(), "202404", "--pagado", "100"}).objeto().value("idliquidacion").toInteger();
    // The low 32 bits of 2^32 + idcontrato equal the first contract's id, so any truncation would
    // hit the wrong contract.
    const qint64 grande = (qint64(1) << 32) + idcontrato;
    const qint64 otro = oficina.contrato();
    const Parametros ids{{":grande", grande}, {":otro", otro}};
    // Moves a second contract and its rent prices onto the large id so that it has a rent to
    // settle.
    oficina.db().ejecutar("UPDATE contratos SET id = :grande WHERE id = :otro", ids);
    oficina.db().ejecutar("UPDATE precios_alquiler SET idcontrato = :grande WHERE idcontrato = :otro", ids);
    // SQLite's AUTOINCREMENT hands out seq + 1 next, so the new settlement gets 2^32 + idChica,
    // whose low 32 bits equal idChica.
    oficina.db().ejecutar("UPDATE sqlite_sequence SET seq = :seq WHERE name = 'liquidaciones'",
                          {{":seq", (qint64(1) << 32) + idChica - 1}});

    const Corrida pago = correr({"liquidar", QString::number(grande), "202404", "--pagado", "500"});
    ASSERT_EQ(pago.estado, 0) << pago.errores.toStdString();
    const qint64 idGrande = pago.objeto().value("idliquidacion").toInteger();
    EXPECT_EQ(idGrande, (qint64(1) << 32) + idChica);
    EXPECT_EQ(columna(idGrande, "idcontrato").toLongLong(), grande);
    EXPECT_EQ(columna(idGrande, "monto_pagado").toDouble(), 500);
    // The first contract's row keeps its 100 and was not overwritten by the 500 payment.
    EXPECT_EQ(columna(idChica, "monto_pagado").toDouble(), 100);

    const Corrida borrado = correr({"borrar-liquidacion", QString::number(idGrande)});
    ASSERT_EQ(borrado.estado, 0) << borrado.errores.toStdString();
    EXPECT_EQ(oficina.contar(QStringLiteral("SELECT COUNT(*) FROM liquidaciones WHERE id = %1").arg(idGrande)), 0);
    // Deleting the large id removes only that row; the row it would truncate to survives.
    EXPECT_EQ(oficina.contar(QStringLiteral("SELECT COUNT(*) FROM liquidaciones WHERE id = %1").arg(idChica)), 1);
}

TEST_F(PagosCliTest, BorrarLiquidacionYNumerosDeRecibo)
{
    const qint64 id1 = correr({"liquidar", c(), "202404", "--pagado", "60000"}).objeto().value("idliquidacion").toInteger();
    const qint64 id2 = correr({"liquidar", c(), "202404", "--pagado", "46000"}).objeto().value("idliquidacion").toInteger();
    ASSERT_GT(id2, id1);

    // recibo-numero returns the current counter and then advances it: 41, then 42, leaving 43
    // stored.
    oficina.db().ejecutar("UPDATE configuracion SET recibo_numero = 41");
    for (int esperado : {41, 42}) {
        const Corrida r = correr({"recibo-numero", QString::number(id2)});
        ASSERT_EQ(r.estado, 0) << r.errores.toStdString();
        EXPECT_EQ(r.objeto(), (QJsonObject{{"numero", esperado}}));
    }
    EXPECT_EQ(oficina.contar("SELECT recibo_numero FROM configuracion"), 43);

    // id1 cannot be deleted while id2 of the same month still exists; once id2 is gone, id1 can
    // be.
    const Corrida rechazo = correr({"borrar-liquidacion", QString::number(id1)});
    EXPECT_EQ(rechazo.estado, 1);
    EXPECT_EQ(rechazo.errores, "No puede borrar esta liquidación, sin antes eliminar las adicionales del mismo mes\n");
    const Corrida segunda = correr({"borrar-liquidacion", QString::number(id2)});
    ASSERT_EQ(segunda.estado, 0) << segunda.errores.toStdString();
    EXPECT_EQ(segunda.objeto(), (QJsonObject{{"idliquidacion", id2}}));
    ASSERT_EQ(correr({"borrar-liquidacion", QString::number(id1)}).estado, 0);
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM liquidaciones"), 0);
    // Deleting both settlements also removes the charge rows created with the first payment.
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM adicionalesdescuentos"), 0);
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM recibos"), 2);  // numbers handed out stay
}

}  // namespace
}  // namespace tenvora
