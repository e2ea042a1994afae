#include "documents/impresionrecibo.h"
#include "documents/oficinarecibos.h"
#include "documents/seleccionarliquidaciones.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// The owner's three contracts: kind 1 paid in two rows (60000 and 40000),
// kind 5 paid at once, kind 6 (commission on a pre-printed form) paid at
// once; and a row still unpaid, which the list leaves out.
class SeleccionarLiquidacionesTest : public ::testing::Test, public prueba::OficinaRecibos {
protected:
    void SetUp() override
    {
        c1 = contratoRecibos(1, 1);
        a = pago(c1, "202404", 4, "100000", "60000");
        b = pago(c1, "202404", 4, "100000", "40000");
        pago(c1, "202405", 5, "100000", "0");
        c5 = contratoRecibos(1, 5);
        d = pago(c5, "202404", 4, "100000", "100000");
        c6 = contratoRecibos(1, 6);
        e = pago(c6, "202404", 4, "100000", "100000");
        recursosCargados = recursos();
    }

    SeleccionarLiquidaciones::Ventanas ventanas(bool imprimir = true)
    {
        SeleccionarLiquidaciones::Ventanas v;
        v.mostrar = [this, imprimir](const Documento &documento) {
            mostrados << documento.pagina(0).textos().join(QLatin1Char('|'));
            return imprimir;
        };
        v.dialogoT2 = [this](ImpresionRecibo &impresion) {
            dialogosT2 << impresion.dialogo().total;
            return true;
        };
        return v;
    }

    ConfiguracionRecibos recursosCargados;
    QStringList mostrados;
    QStringList dialogosT2;
    qint64 c1 = 0, c5 = 0, c6 = 0;
    qint64 a = 0, b = 0, d = 0, e = 0;
};

TEST_F(SeleccionarLiquidacionesTest, LineasYMarcas)
{
    SeleccionarLiquidaciones s(modulo, avisos, recursosCargados, propietario);
    EXPECT_EQ(s.propietario(), "Fernández, María");
    ASSERT_EQ(s.lineas().size(), 4u);
    const SeleccionarLiquidaciones::Linea &primera = s.lineas()[0];
    EXPECT_EQ(primera.idliquidacion, a);
    EXPECT_EQ(primera.periodo, "Abril 2024");
    EXPECT_EQ(primera.cuota, 4);
    EXPECT_EQ(primera.inmueble, "Av. Córdoba 1234 3 B");
    EXPECT_EQ(primera.monto, prueba::monto("60000"));
    EXPECT_EQ(primera.textoTipoRecibo, "1 Recibo (Alquiler menos Honorarios T1)");
    EXPECT_EQ(s.lineas()[2].textoTipoRecibo, "2 Recibos (Alquiler menos Honorarios y Honorarios T1)");
    EXPECT_EQ(s.lineas()[3].textoTipoRecibo, "2 Recibos (Alquiler menos Honorarios y Honorarios T2)");
    for (const auto &l : s.lineas())
        EXPECT_TRUE(l.marcada);

    s.marcarDesmarcarTodas();
    for (const auto &l : s.lineas())
        EXPECT_FALSE(l.marcada);
    s.marcar(2, true);
    s.marcarDesmarcarTodas();  // the first line rules
    for (const auto &l : s.lineas())
        EXPECT_TRUE(l.marcada);

    s.marcarDesmarcarTodas();
    EXPECT_TRUE(s.procesar(ventanas()).empty());
    EXPECT_EQ(avisos.textos(), QStringList{SeleccionarLiquidaciones::kNingunaMarcada});
    EXPECT_EQ(s.lineas().size(), 4u);
}

TEST_F(SeleccionarLiquidacionesTest, ProcesarTodasConPagosParciales)
{
    SeleccionarLiquidaciones s(modulo, avisos, recursosCargados, propietario);
    const std::vector<ReciboEmitido> emitidos = s.procesar(ventanas());
    EXPECT_TRUE(avisos.avisos.empty()) << avisos.textos().join('\n').toStdString();
    // Rent receipts first, line by line; then the T1 commission; then the T2 one.
    std::vector<std::pair<qint64, Monto>> montos;
    for (const ReciboEmitido &r : emitidos)
        montos.emplace_back(r.idliquidacion, r.monto);
    const Monto h = prueba::monto("6050");
    EXPECT_EQ(montos, (std::vector<std::pair<qint64, Monto>>{
                          {a, prueba::monto("60000")},
                          {b, prueba::monto("40000") - h},  // completes the month: X + P - H
                          {d, prueba::monto("100000") - h},  // kind 5 deducts it too
                          {e, prueba::monto("100000") - h},  // and kind 6
                          {d, h},
                          {e, h}}));
    EXPECT_EQ(dialogosT2, QStringList{"$  6050.00"});
    for (qint64 fila : {a, b, d, e}) {
        EXPECT_EQ(dato(fila, "fecha_liquidacion_propietario"), "20240415");
        EXPECT_EQ(dato(fila, "fecha_pago_propietario"), "20240415");
    }
    EXPECT_EQ(historial(), QStringList({QStringLiteral("Impresion Recibo T1 202404|%1|%2").arg(c1).arg(a),
                                        QStringLiteral("Impresion Recibo T1 202404|%1|%2").arg(c1).arg(b),
                                        QStringLiteral("Impresion Recibo T1 202404|%1|%2").arg(c5).arg(d),
                                        QStringLiteral("Impresion Recibo T1 202404|%1|%2").arg(c6).arg(e),
                                        QStringLiteral("Impresion Recibo Honorarios T1 202404|%1|%2").arg(c5).arg(d),
                                        QStringLiteral("Impresion Recibo Honorarios T2 202404|%1|%2").arg(c6).arg(e)}));
    // Six copies: the rent and commission receipts of one row printed in one second do not share a name.
    EXPECT_EQ(pdfs().size(), 6);
    EXPECT_TRUE(s.lineas().empty());  // settled rows leave the list
}

TEST_F(SeleccionarLiquidacionesTest, HonorariosSoloConElMesPagadoYSiSeImprimen)
{
    db().ejecutar("UPDATE liquidaciones SET monto_pagado = 70000 WHERE id = :id", {{":id", d}});
    SeleccionarLiquidaciones s(modulo, avisos, recursosCargados, propietario);
    for (int i : {0, 1, 3})
        s.marcar(i, false);
    const std::vector<ReciboEmitido> emitidos = s.procesar(ventanas());
    ASSERT_EQ(emitidos.size(), 1u);  // the month of d is not fully paid: no commission receipt
    EXPECT_EQ(emitidos[0].monto, prueba::monto("70000"));

    SeleccionarLiquidaciones otra(modulo, avisos, recursosCargados, propietario);
    for (int i : {0, 1})
        otra.marcar(i, false);
    const std::vector<ReciboEmitido> sinImprimir = otra.procesar(ventanas(false));
    // The rent receipt is recorded whether printed or not; the commission only when printed.
    ASSERT_EQ(sinImprimir.size(), 1u);
    EXPECT_EQ(sinImprimir[0].idliquidacion, e);
    EXPECT_EQ(dato(e, "fecha_liquidacion_propietario"), "20240415");
    EXPECT_FALSE(historial().join('\n').contains("Honorarios"));
}

}  // namespace
}  // namespace tenvora
