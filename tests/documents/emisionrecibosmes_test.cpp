/*
 * Drives EmisionRecibosMes, the month's receipt run, against a database filled by the
 * OficinaRecibos fixture. seleccionar picks settlement rows for a receipt kind and period;
 * ejecutar asks, builds, shows and records receipts. The test's ejecutar keeps each shown
 * document's first-page texts joined by '|' and the last progress report, and its callback's
 * return value tells the run whether printing succeeded. Tests cover ordering and filters,
 * rejected option text, confirmations, manual dates, the trace left only by printed T2 receipts,
 * owner amounts and empty months.
 */
#include "documents/emisionrecibosmes.h"
#include "documents/oficinarecibos.h"
#include "settlements/recibo.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using Tipo = EmisionRecibosMes::Tipo;
using Orden = EmisionRecibosMes::Orden;

// April 2024 of six contracts: two T1 tenants still to pay (folders 10 and
// 2, the first with 30000 paid in an earlier row), a T2 tenant, a tenant of
// kind 0, a month already paid, and an owner of kind 5.
class EmisionRecibosMesTest : public ::testing::Test, public prueba::OficinaRecibos {
protected:
    // Row ids come from pago in call order. Contract c10 gets two rows; the earlier one, with
    // 30000 paid, is reached later as f10 - 1, relying on consecutive ids.
    void SetUp() override
    {
        abad = persona(2, "Ana", "Abad", "", "Salta 10", "CABA", "");
        c10 = contratoCarpeta(1, 1, "10", inquilino);
        pago(c10, "202404", 4, "100000", "30000");
        f10 = pago(c10, "202404", 4, "100000", "0");
        c2 = contratoCarpeta(1, 1, "2", abad);
        f2 = pago(c2, "202404", 4, "100000", "0");
        cT2 = contratoCarpeta(2, 1, "30", inquilino);
        fT2 = pago(cT2, "202404", 4, "100000", "0");
        cCero = contratoCarpeta(0, 1, "40", inquilino);
        fCero = pago(cCero, "202404", 4, "100000", "0");
        cPagado = contratoCarpeta(1, 1, "50", inquilino);
        fPagado = pago(cPagado, "202404", 4, "100000", "100000");
        cTipo5 = contratoCarpeta(1, 5, "60", inquilino);
        // The kind-5 owner's row is not kept; the owners' T1 run leaves it out.
        pago(cTipo5, "202404", 4, "100000", "100000");
        // Resources are loaded once, after all rows exist, and shared by every EmisionRecibosMes
        // the tests build.
        recursosCargados = recursos();
    }

    qint64 contratoCarpeta(int tipoInquilino, int tipoPropietario, const char *carpeta, qint64 idinquilino)
    {
        const qint64 id = contratoRecibos(tipoInquilino, tipoPropietario);
        // Folder (codigo_interno) and tenant are set here because the Carpeta and
        // ApellidoInquilino orders sort by them.
        db().ejecutar("UPDATE contratos SET codigo_interno = :c, idinquilino = :i WHERE id = :id",
                      {{":c", carpeta}, {":i", idinquilino}, {":id", id}});
        return id;
    }

    EmisionRecibosMes::Opciones opciones(Tipo tipo)
    {
        EmisionRecibosMes::Opciones o;
        o.tipo = tipo;
        o.periodo = QStringLiteral("202404");
        o.confirmar = false;
        return o;
    }

    std::vector<qint64> seleccion(const EmisionRecibosMes::Opciones &o)
    {
        EmisionRecibosMes emision(modulo, avisos, recursosCargados);
        // A failed selection (nullopt) becomes {-1} so it cannot be mistaken for an empty one.
        return emision.seleccionar(o).value_or(std::vector<qint64>{-1});
    }

    std::vector<ReciboEmitido> ejecutar(const EmisionRecibosMes::Opciones &o, bool impreso = true)
    {
        EmisionRecibosMes emision(modulo, avisos, recursosCargados);
        // Records the first page's texts joined by '|' and reports impreso as the printing result.
        return emision.ejecutar(o, [&](const Documento &d) {
            mostrados << d.pagina(0).textos().join(QLatin1Char('|'));
            return impreso;
        }, [this](int hechos, int total) { progreso = QStringLiteral("%1 / %2").arg(hechos).arg(total); });
    }

    ConfiguracionRecibos recursosCargados;
    QStringList mostrados;
    QString progreso;
    qint64 abad = 0;
    qint64 c10 = 0, c2 = 0, cT2 = 0, cCero = 0, cPagado = 0, cTipo5 = 0;
    qint64 f10 = 0, f2 = 0, fT2 = 0, fCero = 0, fPagado = 0;
};

TEST_F(EmisionRecibosMesTest, SeleccionOrdenSaltearYCantidad)
{
    // The default order compares folders as numbers: folder 2 comes before 10, although "10" sorts
    // first as text.
    EmisionRecibosMes::Opciones o = opciones(Tipo::InquilinoT1);
    // Kind 0 is not taken by the T1 run, nor a paid month.
    EXPECT_EQ(seleccion(o), (std::vector<qint64>{f2, f10}));
    o.descendente = true;
    EXPECT_EQ(seleccion(o), (std::vector<qint64>{f10, f2}));
    o.descendente = false;
    o.orden = Orden::ApellidoInquilino;
    EXPECT_EQ(seleccion(o), (std::vector<qint64>{f2, f10}));  // Abad before Peña
    o.orden = Orden::Carpeta;
    // Skipping 1 leaves only folder 10, and skipping 5 passes both rows, leaving nothing.
    o.saltear = QStringLiteral("1");
    EXPECT_EQ(seleccion(o), (std::vector<qint64>{f10}));
    o.saltear = QStringLiteral("5");
    EXPECT_TRUE(seleccion(o).empty());
    o.saltear.clear();
    o.cantidad = QStringLiteral("1");
    EXPECT_EQ(seleccion(o), (std::vector<qint64>{f2}));
    // A count of 0 selects nothing rather than everything.
    o.cantidad = QStringLiteral("0");
    EXPECT_TRUE(seleccion(o).empty());

    EXPECT_EQ(seleccion(opciones(Tipo::InquilinoT2)), (std::vector<qint64>{fT2}));
    // The owners' run takes kind 1 only, each contract's month once by its first row.
    const qint64 primeraDel10 = f10 - 1;
    // Owners come in folder order 2, 10, 30, 40, 50, whatever the tenant kind or payment state.
    EXPECT_EQ(seleccion(opciones(Tipo::PropietarioT1)), (std::vector<qint64>{f2, primeraDel10, fT2, fCero, fPagado}));
    EXPECT_TRUE(avisos.avisos.empty());
}

TEST_F(EmisionRecibosMesTest, SaltearYCantidadQueNoSonEnterosNoImprimenNada)
{
    // Each value holds something other than digits (text, a sign or a decimal point) and must stop
    // the run before anything is shown.
    for (const auto &[saltear, cantidad] : std::vector<std::pair<const char *, const char *>>{
             {"1; DROP TABLE liquidaciones", ""}, {"-1", ""}, {"1.5", ""}, {"", "2 OR 1=1"}, {"", "-3"}}) {
        avisos.avisos.clear();
        EmisionRecibosMes::Opciones o = opciones(Tipo::InquilinoT1);
        o.saltear = QString::fromLatin1(saltear);
        o.cantidad = QString::fromLatin1(cantidad);
        EXPECT_TRUE(ejecutar(o).empty());
        // A non-empty saltear expects its own warning, otherwise the cantidad one.
        EXPECT_EQ(avisos.textos(), QStringList{*saltear ? EmisionRecibosMes::kSaltearInvalido
                                                        : EmisionRecibosMes::kCantidadInvalida})
            << saltear << cantidad;
    }
    EXPECT_TRUE(mostrados.isEmpty());
    // SetUp inserted seven rows (two for c10, one per other contract), so the table is unchanged.
    EXPECT_EQ(db().valor("SELECT COUNT(*) FROM liquidaciones").toInt(), 7);
}

TEST_F(EmisionRecibosMesTest, ReciboT1DeInquilinosConConfirmacion)
{
    EmisionRecibosMes::Opciones o = opciones(Tipo::InquilinoT1);
    o.confirmar = true;
    // Answers go in question order: Abad (folder 2) is refused and Peña (folder 10) is printed.
    avisos.respuestas = {false, true};
    const std::vector<ReciboEmitido> emitidos = ejecutar(o);
    EXPECT_EQ(avisos.textos(),
              QStringList({EmisionRecibosMes::kInicio,
                           QStringLiteral("¿Desea imprimir el recibo siguiente?\r\rAbad, Ana\rAv. Córdoba 1234 3"),
                           QStringLiteral("¿Desea imprimir el recibo siguiente?\r\rPeña, Íñigo\rAv. Córdoba 1234 3")}));
    ASSERT_EQ(emitidos.size(), 1u);
    EXPECT_EQ(emitidos[0].idliquidacion, f10);
    EXPECT_EQ(emitidos[0].numero, 41);
    // Rent less the 30000 paid earlier in the month.
    EXPECT_EQ(emitidos[0].monto, prueba::monto("70000"));
    // Progress counts every receipt asked about, refused ones included.
    EXPECT_EQ(progreso, "2 / 2");
    ASSERT_EQ(mostrados.size(), 1);
    for (const char *esperado : {"Nro: 00000041", "Fecha: 15/04/2024", "Total a pagar:|$  100000.00",
                                 "Pagos Anteriores:|$  30000.00", "Pagado:|$  70000.00", "Resta:|$  0.00"})
        EXPECT_TRUE(mostrados[0].contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_TRUE(mostrados[0].contains("(SETENTA MIL)"));
    EXPECT_EQ(pdfs(), QStringList{emitidos[0].pdf});
    // The PDF name carries "_1_", the settlement id and the period.
    EXPECT_TRUE(emitidos[0].pdf.contains(QStringLiteral("_1_%1_202404_").arg(f10)));
    // Nothing is written on the settlement: a second run prints it again.
    EXPECT_TRUE(historial().isEmpty());
    EXPECT_TRUE(dato(f10, "fecha_pago_inquilino").isEmpty());
}

TEST_F(EmisionRecibosMesTest, NoATodasLasPreguntasNoImprimeNada)
{
    EmisionRecibosMes::Opciones o = opciones(Tipo::InquilinoT1);
    o.confirmar = true;
    EXPECT_TRUE(ejecutar(o).empty());
    EXPECT_EQ(progreso, "2 / 2");
    EXPECT_TRUE(mostrados.isEmpty());
    // The receipt number stays at 41 when every question is refused, the same number the accepted
    // receipt got above.
    EXPECT_EQ(db().valor("SELECT recibo_numero FROM configuracion").toInt(), 41);
}

TEST_F(EmisionRecibosMesTest, FechaManual)
{
    EmisionRecibosMes::Opciones o = opciones(Tipo::InquilinoT1);
    o.fechaManual = true;
    EXPECT_TRUE(ejecutar(o).empty());
    // With an empty manual date the run asks whether to go on; with no queued answer it is
    // declined, as in the previous test.
    EXPECT_EQ(avisos.textos().last(), QStringLiteral("La fecha manual está vacía\rContinuar con la impresión?"));
    // A day that does not exist is rejected with kFechaInvalida rather than rolled over.
    o.fecha = QStringLiteral("31/02/2024");
    avisos.avisos.clear();
    EXPECT_TRUE(ejecutar(o).empty());
    EXPECT_EQ(avisos.textos(), QStringList{EmisionRecibosMes::kFechaInvalida});
    o.fecha = QStringLiteral("01/05/2024");
    o.cantidad = QStringLiteral("1");
    ASSERT_EQ(ejecutar(o).size(), 1u);
    EXPECT_TRUE(mostrados.last().contains("Fecha: 01/05/2024"));
}

TEST_F(EmisionRecibosMesTest, ReciboT2SoloDejaRastroSiSeImprimio)
{
    EmisionRecibosMes::Opciones o = opciones(Tipo::InquilinoT2);
    // When the callback reports a failed print, there are no receipts, no history line and no PDF.
    EXPECT_TRUE(ejecutar(o, false).empty());
    EXPECT_TRUE(historial().isEmpty());
    EXPECT_TRUE(pdfs().isEmpty());
    const std::vector<ReciboEmitido> emitidos = ejecutar(o, true);
    ASSERT_EQ(emitidos.size(), 1u);
    EXPECT_EQ(emitidos[0].monto, prueba::monto("100000"));
    EXPECT_TRUE(mostrados.last().startsWith("FECHA: 15/04/2024|"));
    EXPECT_TRUE(mostrados.last().contains("Peña Íñigo"));
    // The history line holds the period, the contract id and the settlement id, separated by '|'.
    EXPECT_EQ(historial(), QStringList{QStringLiteral("Impresion Recibo T2 202404|%1|%2").arg(cT2).arg(fT2)});
    EXPECT_EQ(pdfs(), QStringList{emitidos[0].pdf});
    EXPECT_TRUE(emitidos[0].pdf.endsWith("_ReciboT2.pdf"));
}

TEST_F(EmisionRecibosMesTest, ReciboT1DePropietariosAlquilerMenosHonorarios)
{
    // Extras 500 and deductions 1500 make X = -1000.
    db().ejecutar("UPDATE liquidaciones SET adicionales_propietario = 500, descuentos_propietario = 1500"
                  " WHERE id = :id", {{":id", fPagado}});
    EmisionRecibosMes::Opciones o = opciones(Tipo::PropietarioT1);
    // Skipping four of the owners' selection (f2, first of 10, fT2, fCero, fPagado) leaves only
    // fPagado.
    o.saltear = QStringLiteral("4");
    const std::vector<ReciboEmitido> emitidos = ejecutar(o);
    ASSERT_EQ(emitidos.size(), 1u);
    EXPECT_EQ(emitidos[0].idliquidacion, fPagado);
    // TP + X - H: 100000 - 1000 - 6050.
    EXPECT_EQ(emitidos[0].monto, prueba::monto("92950"));
    EXPECT_TRUE(mostrados[0].contains("Para Locador"));
    EXPECT_TRUE(mostrados[0].contains("Honorarios:|$  6050.00"));
    EXPECT_FALSE(mostrados[0].contains("Nro:"));
    // Without copiaDeCadaRecibo, no PDF is kept for owner receipts.
    EXPECT_TRUE(emitidos[0].pdf.isEmpty());
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(historial().isEmpty());

    o.copiaDeCadaRecibo = true;
    EXPECT_TRUE(ejecutar(o).at(0).pdf.contains(QStringLiteral("_2_%1_").arg(fPagado)));
}

TEST_F(EmisionRecibosMesTest, MesSinContratos)
{
    EmisionRecibosMes::Opciones o = opciones(Tipo::InquilinoT1);
    // No rows exist for this period, and each run kind gives its own warning.
    o.periodo = QStringLiteral("203001");
    EXPECT_TRUE(ejecutar(o).empty());
    EXPECT_EQ(avisos.textos().last(), EmisionRecibosMes::kSinContratosInquilinos);
    o.tipo = Tipo::PropietarioT1;
    EXPECT_TRUE(ejecutar(o).empty());
    EXPECT_EQ(avisos.textos().last(), EmisionRecibosMes::kSinContratosPropietarios);
}

}  // namespace
}  // namespace tenvora
