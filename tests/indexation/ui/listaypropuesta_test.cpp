// The list "Indexación - ..." and the new-range screen it opens.
#include "indexation/oficinaindices.h"
#include "indexation/ui/pantallasindices.h"
#include "indexation/ui/tflistaindexacion.h"
#include "indexation/ui/tfnuevoperiodoindexado.h"
#include "records/cargacontratos.h"
#include "records/ui/capturas.h"
#include "support/avisadorgrabador.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaIndices;

// Collects the text of every QLabel under the window, in findChildren order.
QStringList etiquetas(const QWidget &ventana)
{
    QStringList textos;
    for (const QLabel *l : ventana.findChildren<QLabel *>())
        textos << l->text();
    return textos;
}

class ListaYPropuestaTest : public ::testing::Test {
protected:
    // Two ICL contracts on the same series values. Only "listo" gets a property, a tenant and
    // internal code 'B'. "conflicto" is the second contract, the one marked in conflict below.
    void SetUp() override
    {
        oficina.valores(TipoIndice::ICL, {{"20230301", 4.00}, {"20240229", 9.30}});
        const qint64 propietario = oficina.persona({.tipo = 1, .apellido = "Gómez", .nombre = "Ana"});
        const qint64 inquilino = oficina.persona({.tipo = 2, .apellido = "Pérez", .nombre = "Luis"});
        const qint64 inmueble = oficina.inmueble(
            {.propietario = propietario, .calle = "Av. Mitre", .numero = "1234", .piso = "3", .depto = "B"});
        // Folder codes follow creation order, so "listo" is folder 1 and "conflicto" folder 2.
        listo = oficina.contrato("20230301", "20260228", TipoIndice::ICL, 12, {{1, 12, 100000}});
        conflicto = oficina.contrato("20230301", "20250831", TipoIndice::ICL, 12, {{1, 12, 90000}});
        oficina.db().ejecutar(QStringLiteral("UPDATE contratos SET idinmueble = :i, idinquilino = :q, codigo_interno_2 = "
                                             "'B' WHERE id = :id"),
                              {{QStringLiteral(":i"), inmueble}, {QStringLiteral(":q"), inquilino}, {QStringLiteral(":id"), listo}});
    }

    // Dereferences the loaded model, so it is only used for ids that load one.
    TFNuevoPeriodoIndexado propuesta(qint64 id)
    {
        return TFNuevoPeriodoIndexado(oficina.db(), *ModeloNuevoPeriodoIndexado::cargar(oficina.db(), id), nullptr, &avisos);
    }

    OficinaIndices oficina;
    prueba::AvisadorGrabador avisos;
    // Set in SetUp; 0 until then.
    qint64 listo = 0;
    qint64 conflicto = 0;
};

TEST_F(ListaYPropuestaTest, LaListaMarcaLosConflictosYContinuarAbreCadaContratoAProcesar)
{
    std::vector<QString> abiertas;
    TFListaIndexacion::Opciones opciones;
    opciones.avisador = &avisos;
    // Each dialog Continuar opens must be the new-period screen for "listo", and it is answered
    // Accepted.
    opciones.ejecutar = [&](QDialog &d) {
        abiertas.push_back(d.windowTitle());
        auto *ventana = qobject_cast<TFNuevoPeriodoIndexado *>(&d);
        EXPECT_NE(ventana, nullptr);
        EXPECT_EQ(ventana->modelo().contrato().id, listo);
        return int(QDialog::Accepted);
    };
    TFListaIndexacion lista(oficina.db(), ListaIndexacion::cargar(oficina.db(), TipoIndice::ICL), nullptr, opciones);
    EXPECT_EQ(lista.windowTitle(), "Indexación - ICL");
    const QStringList textos = etiquetas(lista);
    // Two contracts in total, one to process and one in conflict.
    for (const char *t : {"Índice: Contratos de Locación (ICL)", "Total Contratos: 2", "A procesar: 1", "En conflicto: 1"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(textos.contains(QStringLiteral("En la siguiente tabla se muestran los contratos que deben actualizar un "
                                               "nuevo periodo indexado.\n\nAl presionar \"Continuar\" se mostrará cada "
                                               "contrato (con más información y detalle) \ny podrá decidir que acción "
                                               "tomar.")));

    const QAbstractItemModel *modelo = lista.tabla()->model();
    ASSERT_EQ(modelo->rowCount(), 2);
    QStringList encabezados;
    for (int c = 0; c < modelo->columnCount(); ++c)
        encabezados << modelo->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(encabezados, (QStringList{"Código Interno", "Dirección", "Propietario", "Inquilino", "Fecha Inicio",
                                        "Índice", "Frecuencia"}));
    QStringList fila;
    for (int c = 0; c < modelo->columnCount(); ++c)
        fila << modelo->index(0, c).data().toString();
    // "1 / B" joins folder 1 with the internal code set in SetUp; the address, owner and tenant
    // also come from SetUp.
    EXPECT_EQ(fila, (QStringList{"1 / B", "Av. Mitre 1234 3 B", "Gómez, Ana", "Pérez, Luis", "01/03/2023", "ICL",
                                 "12 meses"}));
    // The ready row has no colour, while the conflicting row shows red with white text.
    EXPECT_FALSE(modelo->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(modelo->index(1, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(modelo->index(1, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));

    EXPECT_EQ(lista.continuarBoton()->text(), "Continuar (1 contratos)");
    EXPECT_TRUE(lista.continuarBoton()->isEnabled());
    // The conflict warning comes only once the shown list has processed its events.
    lista.show();
    QApplication::processEvents();
    EXPECT_EQ(avisos.textos(), QStringList{ListaIndexacion::kAvisoConflictos});
    prueba::capturar(lista, QStringLiteral("indexacion-icl"));

    // Continuar opens one screen per contract to process, and the list closes Accepted after it.
    lista.continuarBoton()->click();
    EXPECT_EQ(abiertas, std::vector<QString>{"Nuevo periodo para contrato - Índice Contrato Locación (ICL)"});
    EXPECT_EQ(lista.result(), QDialog::Accepted);
}

TEST_F(ListaYPropuestaTest, SinContratosAProcesarContinuarQuedaApagado)
{
    // With "listo" no longer on ICL, only the conflicting contract is left.
    oficina.db().ejecutar(QStringLiteral("UPDATE contratos SET usa_icl = 0 WHERE id = :id"), {{QStringLiteral(":id"), listo}});
    TFListaIndexacion::Opciones opciones;
    opciones.avisador = &avisos;
    TFListaIndexacion lista(oficina.db(), ListaIndexacion::cargar(oficina.db(), TipoIndice::ICL), nullptr, opciones);
    // Zero contracts to process leaves Continuar disabled.
    EXPECT_EQ(lista.continuarBoton()->text(), "Continuar (0 contratos)");
    EXPECT_FALSE(lista.continuarBoton()->isEnabled());
}

TEST_F(ListaYPropuestaTest, LaPropuestaMuestraElProximoPeriodoEnGrisYSuDetalle)
{
    TFNuevoPeriodoIndexado ventana = propuesta(listo);
    EXPECT_EQ(ventana.windowTitle(), "Nuevo periodo para contrato - Índice Contrato Locación (ICL)");
    const QStringList textos = etiquetas(ventana);
    for (const char *t : {"Dirección:", "Av. Mitre 1234 3 B", "Propietario:", "Gómez, Ana", "Inquilino:", "Pérez, Luis",
                          "Tipo Índice:", "ICL", "Frecuencia:", "12 meses", "Periodos Actuales + Próximo",
                          "El último periodo de color será generado si continua adelante.",
                          "* Información extra haciendo doble click sobre el último periodo."})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;

    const QAbstractItemModel *modelo = ventana.tabla()->model();
    // The table holds the one stored range plus the proposed one, 100000 × 2.325 = 232500.
    ASSERT_EQ(modelo->rowCount(), 2);
    EXPECT_EQ(modelo->index(1, 0).data().toString(), "Periodo 2");
    EXPECT_EQ(modelo->index(1, 4).data().toString(), "232500");
    EXPECT_FALSE(modelo->index(0, 0).data(Qt::BackgroundRole).isValid());
    // Only the proposed row is coloured.
    EXPECT_TRUE(modelo->index(1, 0).data(Qt::BackgroundRole).isValid());

    // Only the proposed row has a detail; row 0 shows nothing.
    ventana.verDetalle(0);
    EXPECT_TRUE(avisos.avisos.empty());
    ventana.verDetalle(1);
    ASSERT_EQ(avisos.textos().size(), 1);
    EXPECT_TRUE(avisos.textos().first().startsWith("Índices considerados entre fechas"));
    prueba::capturar(ventana, QStringLiteral("nuevo-periodo-icl"));
}

TEST_F(ListaYPropuestaTest, AceptarEscribeYCancelarPreguntaAntes)
{
    {
        TFNuevoPeriodoIndexado ventana = propuesta(listo);
        ventana.show();
        // Escape triggers the first question, answered "No", so the window stays open. The
        // Cancelar button asks again, "Yes" closes it Rejected, and no range is written.
        avisos.respuestas = {false, true};
        ventana.reject();  // Escape: asks, "No" keeps it open
        EXPECT_TRUE(ventana.isVisible());
        ventana.findChild<QPushButton *>(QStringLiteral("cancelar"))->click();
        EXPECT_FALSE(ventana.isVisible());
        EXPECT_EQ(ventana.result(), QDialog::Rejected);
        EXPECT_EQ(avisos.textos().size(), 2);
        EXPECT_EQ(oficina.rangos(listo), 1);
    }
    TFNuevoPeriodoIndexado ventana = propuesta(listo);
    ventana.show();
    // Aceptar writes the proposed 13–24 range at 232500 and closes Accepted.
    ventana.findChild<QPushButton *>(QStringLiteral("aceptar"))->click();
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(obtenerContrato(oficina.db(), listo)->montos_alquiler.back(), (TMontoAlquiler{13, 24, 232500, 0, 232500}));
}

TEST_F(ListaYPropuestaTest, AceptarSinUnValorDelIndiceDiceCualFaltaYNoCierra)
{
    // The origin value exists only one day late, and lookups need the exact date, so the
    // coefficient comes out 0.
    oficina.db().ejecutar(QStringLiteral("DELETE FROM indice_contratos_locacion WHERE fecha = '20230301'"));
    oficina.valores(TipoIndice::ICL, {{"20230302", 4.00}});
    TFNuevoPeriodoIndexado ventana = propuesta(listo);
    ventana.show();
    // Aceptar refuses, names the missing date and leaves the window open without writing.
    ventana.aceptar();
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_EQ(avisos.textos(),
              QStringList{"No se puede generar el nuevo periodo: falta el valor del índice ICL del 01/03/2023."});
    EXPECT_EQ(oficina.rangos(listo), 1);
}

TEST_F(ListaYPropuestaTest, VerYAplicarSinContratosListosLoDice)
{
    TOpcionesSistema opciones;
    // With automatic ICL on, VerYAplicarIndices opens the ICL list while a ready contract exists.
    opciones.usa_icl_automatico = 1;
    QStringList abiertas;
    const ContextoPantallasIndices contexto{oficina.db(), opciones, nullptr, avisos, [&](QDialog &d) {
                                                abiertas << d.windowTitle();
                                                return int(QDialog::Rejected);
                                            }};
    VerYAplicarIndices(contexto);
    EXPECT_EQ(abiertas, QStringList{"Indexación - ICL"});
    // With no contract on ICL, the second call opens nothing and only warns.
    oficina.db().ejecutar(QStringLiteral("UPDATE contratos SET usa_icl = 0"));
    VerYAplicarIndices(contexto);
    EXPECT_EQ(abiertas.size(), 1);
    EXPECT_EQ(avisos.textos().last(), "No se encuentran contratos en condiciones para aplicar índices");
}

}  // namespace
}  // namespace tenvora
