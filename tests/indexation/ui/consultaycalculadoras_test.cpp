// "Indices / Coeficientes" and the small windows of the index module.
#include "indexation/oficinaindices.h"
#include "indexation/ui/panelcalculadora.h"
#include "indexation/ui/pantallasindices.h"
#include "indexation/ui/tfindexacionprecios.h"
#include "indexation/ui/tfindices.h"
#include "indexation/ui/tfimportarindices.h"
#include "records/cargacontratos.h"
#include "records/ui/capturas.h"
#include "support/avisadorgrabador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaIndices;

// Returns the first child button whose text matches exactly, or nullptr when none does.
QPushButton *boton(QWidget &ventana, const QString &texto)
{
    for (QPushButton *b : ventana.findChildren<QPushButton *>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

// Collects the display text of column c for every row of the table's model, top to bottom.
QStringList columna(const QTableView *tabla, int c)
{
    QStringList textos;
    for (int f = 0; f < tabla->model()->rowCount(); ++f)
        textos << tabla->model()->index(f, c).data().toString();
    return textos;
}

class ConsultaYCalculadorasTest : public ::testing::Test {
protected:
    // With today fixed at 15/06/2024, the default dates and the contracts below are reckoned from
    // that day.
    OficinaIndices oficina;  // today 15/06/2024
    prueba::AvisadorGrabador avisos;
};

TEST_F(ConsultaYCalculadorasTest, ConsultaDeLaSerieElegidaEntreDosFechas)
{
    // Only Casa Propia has values here, so only its series button is expected to be enabled.
    oficina.valores(TipoIndice::CasaPropia, {{"20230501", 1.0234}, {"20240601", 1.05}, {"20240801", 1.01}});
    TOpcionesSistema opciones;
    opciones.usa_indexacion = 1;
    TFIndices ventana(oficina.db(), opciones, nullptr, &avisos);
    EXPECT_EQ(ventana.windowTitle(), "Indices / Coeficientes");
    QStringList pestanas;
    for (int i = 0; i < ventana.pestanas()->count(); ++i)
        pestanas << ventana.pestanas()->tabText(i);
    EXPECT_EQ(pestanas, (QStringList{" Consultar Indices / Coeficientes ", " Cálculo ICL ", " Cálculo Casa Propia ",
                                     " Cálculo IPC  "}));
    EXPECT_FALSE(ventana.botonSerie(TipoIndice::ICL)->isEnabled());
    EXPECT_TRUE(ventana.botonSerie(TipoIndice::CasaPropia)->isEnabled());
    // The default range runs from a year back plus a day to a month ahead of 15/06/2024.
    EXPECT_EQ(ventana.desde()->text(), "16/06/2023");
    EXPECT_EQ(ventana.hasta()->text(), "15/07/2024");

    // Searching before a series is chosen only warns.
    ventana.buscar();
    EXPECT_EQ(avisos.textos(), QStringList{"Elija el índice a consultar."});
    ventana.botonSerie(TipoIndice::CasaPropia)->click();
    EXPECT_FALSE(ventana.descripcion()->isHidden());
    // Of the three stored dates, only 01/06/2024 falls between 16/06/2023 and 15/07/2024.
    boton(ventana, "Buscar")->click();
    EXPECT_EQ(ventana.valores()->model()->headerData(1, Qt::Horizontal).toString(), "Valor del índice ");
    EXPECT_EQ(columna(ventana.valores(), 0), QStringList{"01/06/2024"});
    EXPECT_EQ(columna(ventana.valores(), 1), QStringList{"1.05"});
    prueba::capturar(ventana, QStringLiteral("consulta-indices"));

    // The only earlier value is 01/05/2023, after 30/04/2023, so this range is empty and the table
    // is cleared.
    ventana.desde()->setText("01/01/2020");
    ventana.hasta()->setText("30/04/2023");
    boton(ventana, "Buscar")->click();
    EXPECT_EQ(avisos.textos().last(), "No hay valores disponibles para el intervalo de fechas indicado");
    EXPECT_EQ(ventana.valores()->model()->rowCount(), 0);
    // 31/04 doesn't exist, so the search stops at date validation.
    ventana.hasta()->setText("31/04/2023");
    boton(ventana, "Buscar")->click();
    EXPECT_EQ(avisos.textos().last(), "La fecha ingresada no es válida");
}

TEST_F(ConsultaYCalculadorasTest, CadaCalculadoraConSusDatosYSuDetalle)
{
    oficina.valores(TipoIndice::ICL, {{"20230301", 4.00}, {"20240229", 9.30}});
    TFIndices ventana(oficina.db(), TOpcionesSistema(), nullptr, &avisos);
    PanelCalculadora *icl = ventana.calculadora(TipoIndice::ICL);
    // The ICL calculator starts on 01/03/2023, the first stored ICL date; Casa Propia, with no
    // values, starts empty.
    EXPECT_EQ(icl->inicio()->text(), "01/03/2023");
    EXPECT_EQ(icl->frecuencia()->currentText(), "12 meses");
    ASSERT_NE(icl->mismoDia(), nullptr);
    EXPECT_EQ(icl->mismoDia()->text(), " Usar el mismo día de actualización  que fecha inicial");
    // Only the IPC calculator has the months-back chooser, and ICL alone has the same-day check
    // box.
    EXPECT_EQ(icl->mesesAtras(), nullptr);
    ASSERT_NE(ventana.calculadora(TipoIndice::IPC)->mesesAtras(), nullptr);
    EXPECT_EQ(ventana.calculadora(TipoIndice::IPC)->mesesAtras()->itemText(1), "IPC 2 meses atrás");
    EXPECT_EQ(ventana.calculadora(TipoIndice::CasaPropia)->inicio()->text(), "");

    // With the amount still empty, Calcular only warns.
    boton(*icl, "Calcular Indexación")->click();
    EXPECT_EQ(avisos.textos(), QStringList{"El monto ingresado no es válido"});
    icl->monto()->setText("100000");
    boton(*icl, "Calcular Indexación")->click();
    EXPECT_EQ(columna(icl->tabla(), 0), (QStringList{"Periodo 1", "Periodo 2"}));
    // Period 2 is 100000 × 9.3 / 4 = 232500, shown as +132.5 %.
    EXPECT_EQ(columna(icl->tabla(), 2), (QStringList{"0 %", "132.5 %"}));
    EXPECT_EQ(columna(icl->tabla(), 3), (QStringList{"$ 100000", "$ 232500"}));
    ventana.pestanas()->setCurrentWidget(icl);
    prueba::capturar(ventana, QStringLiteral("calculadora-icl"));
    // Row 0 has no detail, so no new message appears; row 1 shows the detail text.
    icl->verDetalle(0);
    EXPECT_EQ(avisos.textos().size(), 1);
    icl->verDetalle(1);
    EXPECT_TRUE(avisos.textos().last().startsWith("Índices considerados entre fechas"));
    // Limpiar empties the result table.
    boton(*icl, "Limpiar")->click();
    EXPECT_EQ(icl->tabla()->model()->rowCount(), 0);

    // A contract's calculator: its series' tab, its data, computed.
    const qint64 id = oficina.contrato("20230301", "20260228", TipoIndice::ICL, 6, {{1, 6, 80000}});
    // Loading a contract switches to its series' tab, fills the amount and frequency from it and
    // computes at once: 80000 × 2.325 = 186000.
    ventana.calcularContrato(*obtenerContrato(oficina.db(), id));
    EXPECT_EQ(ventana.pestanas()->currentWidget(), icl);
    EXPECT_EQ(icl->monto()->text(), "80000");
    EXPECT_EQ(icl->frecuencia()->currentText(), "6 meses");
    EXPECT_EQ(columna(icl->tabla(), 3), (QStringList{"$ 80000", "$ 186000"}));
}

TEST_F(ConsultaYCalculadorasTest, VentanasChicasDelModulo)
{
    // "Indexación de precios": each "+ Info" shows its explanation.
    TFIndexacionPrecios informacion;
    EXPECT_EQ(informacion.windowTitle(), "Indexación de precios");
    EXPECT_EQ(informacion.noVolverAMostrar()->text(), "No volver a mostrar este mensaje");
    // Collects every "+ Info" button; the third one's explanation must end with the ICL formula.
    const QList<QPushButton *> infos = [&] {
        QList<QPushButton *> lista;
        for (QPushButton *b : informacion.findChildren<QPushButton *>())
            if (b->text() == "+ Info")
                lista << b;
        return lista;
    }();
    ASSERT_EQ(infos.size(), 4);
    infos.at(2)->click();
    EXPECT_TRUE(informacion.explicacion()->toPlainText().endsWith(
        "Cómo se realiza el cálculo?\n(ICL Actualización / ICL inicial) * (Monto Inicial) = [Valor Calculado]"));

    // "Importar Índices" through its file chooser.
    const QString archivo = oficina.ruta("ipc.csv");
    {
        // A semicolon-separated file with ISO dates and decimal commas, two IPC rows.
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fecha;valor\n2024-04-01;8,8\n2024-05-01;4,2\n");
    }
    // The file chooser is replaced by a lambda that always returns this path.
    TFImportarIndices importar(oficina.db(), avisos, nullptr, [&](QWidget *) { return archivo; });
    // Index 2 is the IPC entry, as the later count of IPC rows confirms.
    importar.serie()->setCurrentIndex(2);
    // Importing before a file is chosen only warns.
    boton(importar, "Importar")->click();
    EXPECT_EQ(avisos.textos(), QStringList{"Elija el archivo a importar."});
    boton(importar, "Examinar...")->click();
    EXPECT_EQ(importar.archivo()->text(), archivo);
    boton(importar, "Importar")->click();
    // Both rows are new, so two are added and none were already stored.
    EXPECT_EQ(avisos.textos().last(), "Valores agregados: 2\r\nValores que ya estaban guardados: 0");
    EXPECT_EQ(ValoresGuardados(oficina.db(), TipoIndice::IPC, {}, {}).size(), 2u);

    // "Ajuste Frecuencia Indexación" at start-up, only with something to do.
    const qint64 id = oficina.contrato("20230601", "20260531", TipoIndice::ICL, 0, {{1, 12, 100}});
    // Every dialog the start-up check opens is recorded here, and the dialog is completed by
    // clicking the automatic fill.
    QStringList abiertas;
    const ContextoPantallasIndices contexto{oficina.db(), TOpcionesSistema(), nullptr, avisos, [&](QDialog &d) {
                                                abiertas << d.windowTitle();
                                                boton(d, "Completar frecuencias automaticamente")->click();
                                                return d.result();
                                            }};
    // The contract made with frequency 0 gives the check something to do, so the dialog opens
    // once.
    AjusteFrecuenciaAlIniciar(contexto);
    EXPECT_EQ(abiertas, QStringList{"Ajuste Frecuencia Indexación"});
    EXPECT_EQ(avisos.textos().last(), "Actualización de frecuencias completada con éxito");
    // The automatic fill set that contract's frequency to 12.
    EXPECT_EQ(obtenerContrato(oficina.db(), id)->frecuencia_indexacion, 12);
    // With no frequency left to fill, a second run opens nothing.
    AjusteFrecuenciaAlIniciar(contexto);
    EXPECT_EQ(abiertas.size(), 1);
}

}  // namespace
}  // namespace tenvora
