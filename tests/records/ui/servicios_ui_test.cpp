/*
 * Tests for the contract service and tax windows: the per-contract tax form, the stored-bill
 * editor, the services panel and two reports opened from the menus. Every test runs with today
 * fixed at 20/05/2024 on an OficinaServicios office, with its tax names loaded and its warnings
 * captured by an AvisadorGrabador. Nested dialogs are never run modally. A callback given through
 * fijarEjecutarDialogo, or as the last argument of a report function, receives each QDialog,
 * records its title, drives its widgets and returns the code exec would have returned. Window
 * pictures are written only when TENVORA_MUESTRAS names a folder.
 */
#include "core/dmodule1.h"
#include "core/reloj.h"
#include "documents/ui/tfseleccionrangoperiodo.h"
#include "documents/ui/tfvistaprevia.h"
#include "records/listadoservicioscontrato.h"
#include "records/tasa.h"
#include "records/ui/grupoestadotasa.h"
#include "records/ui/panelservicioscontrato.h"
#include "records/ui/reportedeudorestasa.h"
#include "records/ui/reporteservicioscontrato.h"
#include "records/ui/tfeditartasa.h"
#include "records/ui/tfseleccionarmesesservicios.h"
#include "records/ui/tftasacontrato.h"
#include "support/avisadorgrabador.h"

#include "records/serviciosprueba.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::AvisadorGrabador;
using prueba::OficinaServicios;

// TENVORA_MUESTRAS=<folder> keeps pictures of the windows to look at.
QString muestras()
{
    // An unset variable gives an empty string, and that turns off every picture save in this file.
    return qEnvironmentVariable("TENVORA_MUESTRAS");
}

// The window is shown and resized before grab, so the picture has its laid-out size. The file is
// saved as folder + '/' + name + ".png".
void guardarMuestra(QWidget &ventana, const QString &nombre)
{
    if (muestras().isEmpty())
        return;
    ventana.show();
    ventana.adjustSize();
    ventana.grab().save(muestras() + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

// Finds a child by objectName. When it is missing, a non-fatal failure carrying the name is
// recorded and nullptr is returned, so the message says which object was not found.
template <typename T>
T *hijo(const QWidget &padre, const char *nombre)
{
    T *w = padre.findChild<T *>(QString::fromLatin1(nombre));
    EXPECT_NE(w, nullptr) << nombre;
    return w;
}

// Members are built in declaration order, so the office `o` exists before `config` asks it for the
// path of tenvora.ini.
class ServiciosUiTest : public ::testing::Test {
protected:
    ServiciosUiTest() : config(o.ruta(QStringLiteral("tenvora.ini")))
    {
        // Fixing the clock keeps date-dependent defaults and period texts the same on every run.
        Reloj::fijarHoy(QDate(2024, 5, 20));
        impuestos = CompletarNombresImpuestos(o.db());
    }
    // An invalid QDate resets the clock, so later tests do not inherit the fixed day.
    ~ServiciosUiTest() override { Reloj::fijarHoy(QDate()); }

    OficinaServicios o;
    ConfiguracionLocal config;
    TImpuestos impuestos;
    AvisadorGrabador avisos;
};

TEST_F(ServiciosUiTest, TasaContratoConPresetsEstadoYMonto)
{
    TTasaContrato tasa;
    tasa.idtipotasa = 2;
    // Month 1 only, so the first of the twelve list items, which is January, starts selected.
    tasa.fijarMeses({1});
    TasaContratoModelo modelo(tasa, QStringLiteral("Agua"));
    TFTasaContrato ventana(modelo, config);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Tasa Contrato"));
    EXPECT_EQ(hijo<QLabel>(ventana, "nombreTasa")->text(), QStringLiteral("Agua"));
    EXPECT_EQ(ventana.listaMeses()->count(), 12);
    EXPECT_TRUE(ventana.listaMeses()->item(0)->isSelected());
    EXPECT_EQ(ventana.cuadroMonto()->text(), QStringLiteral("0"));
    EXPECT_TRUE(ventana.opcionPropietario()->isChecked());

    // "..." -> "Bimestral - Meses Pares".
    QStringList abiertas;
    // Stands in for exec of the month chooser. It checks the four preset options in order, picks
    // the even months and returns Accepted as if OK were pressed.
    ventana.fijarEjecutarDialogo([&abiertas](QDialog &d) {
        abiertas << d.windowTitle();
        auto *seleccion = qobject_cast<TFSeleccionarMesesServicios *>(&d);
        EXPECT_NE(seleccion, nullptr);
        QStringList opciones;
        for (const QRadioButton *r : d.findChildren<QRadioButton *>())
            opciones << r->text();
        EXPECT_EQ(opciones, (QStringList{"Todos los meses", "Bimestral - Meses Impares", "Bimestral - Meses Pares",
                                         QStringLiteral("Ningún Mes")}));
        seleccion->elegir(PresetMeses::Pares);
        return int(QDialog::Accepted);
    });
    // The toolbar button opens the chooser through the callback above, so the list only changes
    // after the callback returns.
    hijo<QToolButton>(ventana, "elegirMeses")->click();
    EXPECT_EQ(abiertas, QStringList{"Seleccionar Meses Servicios"});
    QList<int> marcados;
    // Item i is month i + 1, so the even-month preset must leave items 1, 3, … 11 selected.
    for (int i = 0; i < 12; ++i)
        if (ventana.listaMeses()->item(i)->isSelected())
            marcados << i + 1;
    EXPECT_EQ(marcados, (QList<int>{2, 4, 6, 8, 10, 12}));
    // A manual pick is added on top of the preset, which is why 3 appears among the accepted
    // months below.
    ventana.listaMeses()->item(2)->setSelected(true);  // and March by hand

    // "Comprobante emitido" only under "Presentado por Inquilino".
    GrupoEstadoTasa *estado = ventana.grupoEstado();
    // Option 0 is the default state, and the receipt check only becomes usable under option 2.
    EXPECT_TRUE(estado->boton(0)->isChecked());
    EXPECT_FALSE(estado->comprobante()->isEnabled());
    EXPECT_EQ(estado->panelColor()->text(), QStringLiteral("Deshabilitado"));
    // With option 2 and the receipt checked, the model state is 3 and the colour panel turns
    // yellow. Option 1 disables the check and gives state 1.
    estado->boton(2)->click();
    EXPECT_TRUE(estado->comprobante()->isEnabled());
    estado->comprobante()->click();
    EXPECT_EQ(modelo.estado().estado(), 3);
    EXPECT_EQ(estado->panelColor()->palette().color(QPalette::Window), QColor(Qt::yellow));
    estado->boton(1)->click();
    EXPECT_FALSE(estado->comprobante()->isEnabled());
    EXPECT_EQ(modelo.estado().estado(), 1);
    // The final expectation of state 3 shows that the receipt check, set earlier, is still counted
    // after switching away and back.
    estado->boton(2)->click();

    ventana.cuadroMonto()->setText(QStringLiteral("1500.5"));
    // The surrounding spaces are trimmed on accept, but the inner quotes are kept, as the
    // expectation on `detalle` shows.
    ventana.cuadroDetalle()->setText(QStringLiteral("  Aguas \"del Sur\"  "));
    ventana.opcionInmobiliaria()->click();
    // validate needs a mutable string and a cursor position. A comma as the decimal sign must not
    // be Acceptable, so only "1500.5" style input passes.
    QString conComa = QStringLiteral("1,5");
    int posicion = 0;
    EXPECT_NE(ventana.cuadroMonto()->validator()->validate(conComa, posicion), QValidator::Acceptable);
    guardarMuestra(ventana, QStringLiteral("tasacontrato"));

    hijo<QPushButton>(ventana, "aceptar")->click();
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    const TTasaContrato aceptada = ventana.tasa();
    // The preset months and the hand-picked March come back merged in ascending order.
    EXPECT_EQ(aceptada.numerosMeses(), (QList<int>{2, 3, 4, 6, 8, 10, 12}));
    EXPECT_EQ(aceptada.estado, 3);
    EXPECT_EQ(aceptada.monto, 1500.5);
    EXPECT_EQ(aceptada.detalle, QStringLiteral("Aguas \"del Sur\""));
    EXPECT_TRUE(aceptada.aplicarDescuentoPropietario);
}

// A stored amount of 30 is shown with two decimals. Clearing resets the amount to "0", empties the
// detail and the months, and selects state option 1 rather than option 0.
TEST_F(ServiciosUiTest, LimpiarFormulario)
{
    TTasaContrato tasa;
    tasa.idtipotasa = 4;
    tasa.fijarMeses({1, 2});
    tasa.monto = 30;
    tasa.detalle = QStringLiteral("gas");
    tasa.estado = 1;
    TasaContratoModelo modelo(tasa, QStringLiteral("Gas"));
    TFTasaContrato ventana(modelo, config);
    EXPECT_EQ(ventana.cuadroMonto()->text(), QStringLiteral("30.00"));
    hijo<QPushButton>(ventana, "limpiar")->click();
    EXPECT_EQ(ventana.cuadroMonto()->text(), QStringLiteral("0"));
    EXPECT_TRUE(ventana.cuadroDetalle()->text().isEmpty());
    EXPECT_TRUE(ventana.listaMeses()->selectedItems().isEmpty());
    EXPECT_TRUE(ventana.grupoEstado()->boton(1)->isChecked());
    hijo<QPushButton>(ventana, "cancelar")->click();
    EXPECT_EQ(ventana.result(), QDialog::Rejected);
}

TEST_F(ServiciosUiTest, EditarTasaAltaYBaja)
{
    // A contract with its March 2024 month liquidated, so the new bill can hang off that
    // liquidation.
    const qint64 contrato = o.contrato({.codigo = "3", .inmueble = 0, .inquilino = 0, .vencimiento = "20261231"}, 0);
    const qint64 liquidacion = o.mesLiquidado(contrato, QStringLiteral("202403"));
    TTasa nueva;
    nueva.idtipotasa = 3;
    nueva.idliquidacion = liquidacion;
    nueva.nombre = GetNombreTasa(impuestos, 3);
    nueva.periodo = QStringLiteral("202403");
    // In Alta mode nothing is written until accept succeeds.
    EditorTasaModelo modelo(EditorTasaModelo::Modo::Alta, nueva);
    TFEditarTasa ventana(modelo, o.db(), config, avisos);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Editar Tasa"));
    // The tax name comes from the office's tax list, and the stored period "202403" is shown as a
    // read-only month name and year.
    EXPECT_EQ(hijo<QLineEdit>(ventana, "tasa")->text(), QStringLiteral("Luz"));
    EXPECT_EQ(hijo<QLineEdit>(ventana, "periodo")->text(), QStringLiteral("Marzo 2024"));
    EXPECT_TRUE(hijo<QLineEdit>(ventana, "periodo")->isReadOnly());

    ventana.grupoEstado()->boton(1)->click();
    ventana.cuadroMonto()->setText(QStringLiteral("845.3"));
    // 30/02/2024 does not exist, so accept is refused with exactly one kFechaInvalida warning and
    // no row in `tasas`.
    ventana.cuadroFecha()->setText(QStringLiteral("30/02/2024"));
    ventana.cuadroDetalle()->setText(QStringLiteral("medidor 12"));
    hijo<QPushButton>(ventana, "aceptar")->click();
    EXPECT_NE(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(avisos.textos(), QStringList{EditorTasaModelo::kFechaInvalida});
    EXPECT_EQ(o.contar("SELECT COUNT(*) FROM tasas"), 0);

    // Stands in for the date picker. The box shows dd/MM/yyyy, while the stored value below is
    // yyyyMMdd.
    ventana.fijarFechaElegida(QDate(2024, 3, 18));
    EXPECT_EQ(ventana.cuadroFecha()->text(), QStringLiteral("18/03/2024"));
    guardarMuestra(ventana, QStringLiteral("editartasa"));
    hijo<QPushButton>(ventana, "aceptar")->click();
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(ventana.resultado(), EditorTasaModelo::Resultado::Insertada);
    const std::vector<TTasa> tasas = ObtenerTasasLiquidacion(o.db(), impuestos, liquidacion);
    ASSERT_EQ(tasas.size(), 1u);
    EXPECT_EQ(tasas[0].estado, 1);
    // texto(2) pads the amount to two decimals, so 845.3 reads "845.30".
    EXPECT_EQ(tasas[0].importe().texto(2), QStringLiteral("845.30"));
    EXPECT_EQ(tasas[0].fecha_vencimiento, QStringLiteral("20240318"));
    EXPECT_EQ(tasas[0].nota, QStringLiteral("medidor 12"));

    // Reopened on the stored bill and set back to "Deshabilitado": the row goes.
    EditorTasaModelo mod(EditorTasaModelo::Modo::Mod, tasas[0]);
    TFEditarTasa otra(mod, o.db(), config, avisos);
    EXPECT_TRUE(otra.grupoEstado()->boton(1)->isChecked());
    EXPECT_EQ(otra.cuadroFecha()->text(), QStringLiteral("18/03/2024"));
    otra.grupoEstado()->boton(0)->click();
    hijo<QPushButton>(otra, "aceptar")->click();
    EXPECT_EQ(otra.resultado(), EditorTasaModelo::Resultado::Borrada);
    EXPECT_EQ(o.contar("SELECT COUNT(*) FROM tasas"), 0);
}

TEST_F(ServiciosUiTest, PanelDeLosServiciosDelContrato)
{
    TTasaContrato luz;
    luz.idtipotasa = 3;
    luz.fijarMeses({1, 3});
    luz.estado = 1;
    // One stored tax for contract 8, type 3 in months 1 and 3, is read back by cargar before the
    // panel is built.
    GuardarTasasContrato(o.db(), 8, {luz});
    ServiciosContratoModelo modelo(impuestos);
    modelo.cargar(o.db(), 8);
    PanelServiciosContrato panel(modelo, config, avisos);
    int visibles = 0;
    // There are ten tax groups, each titled by its tax name, and only numbers 1 to 7 are visible.
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(panel.grupo(n)->title(), GetNombreTasa(impuestos, n));
        EXPECT_EQ(panel.grupo(n)->isHidden(), n > 7);
        visibles += panel.grupo(n)->isHidden() ? 0 : 1;
    }
    EXPECT_EQ(visibles, 7);
    // Month names are joined with ", ". A tax with no stored row shows an empty text.
    EXPECT_EQ(panel.textoMeses(3)->text(), QStringLiteral("Enero, Marzo"));
    EXPECT_TRUE(panel.textoMeses(2)->text().isEmpty());

    QStringList abiertas;
    // Edits tax 2 as a user would: May (item 4), state option 2 and a detail. It then calls
    // aceptar and returns the editor's own result, so the panel sees the code exec would give.
    panel.fijarEjecutarDialogo([&abiertas](QDialog &d) {
        abiertas << d.windowTitle();
        auto *editor = qobject_cast<TFTasaContrato *>(&d);
        if (!editor)
            return int(QDialog::Rejected);
        editor->listaMeses()->item(4)->setSelected(true);
        editor->grupoEstado()->boton(2)->click();
        editor->cuadroDetalle()->setText(QStringLiteral("detalle"));
        editor->aceptar();
        return editor->result();
    });
    // After the editor is accepted, the panel copies its values into the model and marks the model
    // as modified. Option 2 without the receipt check gives state 2.
    hijo<QPushButton>(panel, "configurar2")->click();
    EXPECT_EQ(abiertas, QStringList{"Tasa Contrato"});
    EXPECT_TRUE(modelo.modificado());
    EXPECT_EQ(panel.textoMeses(2)->text(), QStringLiteral("Mayo"));
    EXPECT_EQ(modelo.tasa(2).estado, 2);
    EXPECT_EQ(modelo.tasa(2).detalle, QStringLiteral("detalle"));

    // Help goes through the warning recorder, so it arrives as exactly one notice carrying the
    // model's help text.
    hijo<QPushButton>(panel, "ayuda")->click();
    ASSERT_EQ(avisos.avisos.size(), 1u);
    EXPECT_EQ(avisos.avisos[0].texto, ServiciosContratoModelo::textoAyuda());
    if (!muestras().isEmpty()) {
        panel.resize(720, 420);
        panel.show();
        panel.grab().save(muestras() + QStringLiteral("/panelservicios.png"));
    }

    // Saving writes the model's services for contract 8 into servicios_contrato.
    ASSERT_TRUE(modelo.guardar(o.db(), 8));
    EXPECT_EQ(o.contar("SELECT COUNT(*) FROM servicios_contrato"), 3);
}

// The debtors of "Agua" over two currencies, and the services of one
// contract, asked for from the menus; the reports themselves are tested in
// tests/documents.
class ReportesServiciosTest : public ServiciosUiTest {
protected:
    // The two contracts are created once per test, before the test body, in the office this
    // fixture shares with its base.
    ReportesServiciosTest() : contratos(o.contratosEnDosMonedas()) {}

    const prueba::OficinaServicios::ContratosEnDosMonedas contratos;
};

// Module opened on the office file, as the menu would use it. The callback handles two windows in
// turn: the range picker, set to Feb–Mar 2024, and then the preview.
TEST_F(ReportesServiciosTest, DeudoresDesdeElMenu)
{
    TDModule1 modulo;
    QString error;
    ASSERT_TRUE(modulo.abrirArchivo(o.archivoBase(), &error)) << error.toStdString();
    QStringList abiertas;
    QStringList textos;
    const bool impreso = MostrarReporteDeudoresTasa(
        modulo, 2, QStringLiteral("Agua"), avisos, nullptr, [&](QDialog &d) {
            abiertas << d.windowTitle();
            // The range is set through the picker's model, and refrescar updates the widgets from
            // it before the window is accepted.
            if (auto *rango = qobject_cast<TFSeleccionRangoPeriodo *>(&d)) {
                rango->modelo().fijarDesde(2, 2024);
                rango->modelo().fijarHasta(3, 2024);
                rango->refrescar();
                if (!muestras().isEmpty()) {
                    rango->show();
                    rango->grab().save(muestras() + QStringLiteral("/rangoperiodo.png"));
                }
                rango->accept();
                return int(QDialog::Accepted);
            }
            auto *vista = qobject_cast<TFVistaPrevia *>(&d);
            EXPECT_NE(vista, nullptr);
            // The preview opens maximized. Returning Rejected closes it without printing, so the
            // function reports false.
            EXPECT_TRUE(vista->windowState() & Qt::WindowMaximized);
            if (vista && !muestras().isEmpty()) {
                vista->setWindowState(Qt::WindowNoState);
                vista->resize(1100, 800);
                vista->show();
                vista->fijarZoom(TFVistaPrevia::Zoom::AnchoPagina);
                vista->grab().save(muestras() + QStringLiteral("/vistadeudores.png"));
            }
            return int(QDialog::Rejected);
        });
    EXPECT_FALSE(impreso);
    // The preview title carries the tax name and the chosen range written as Mon/yyyy.
    EXPECT_EQ(abiertas, (QStringList{QStringLiteral("Selección Rango Período"),
                                     QStringLiteral("Listado deudores Agua (Feb/2024 - Mar/2024)")}));
    // The action log records the range in yyyyMM form, from 202402 to 202403.
    EXPECT_EQ(o.db().valor(QStringLiteral("SELECT accion FROM historial_acciones ORDER BY id DESC")).toString(),
              QStringLiteral("Generación reporte: 202402 a 202403"));

    // Closing the range window ends the report quietly.
    abiertas.clear();
    // Rejecting the range picker stops at once, with no preview and no warning.
    MostrarReporteDeudoresTasa(modulo, 2, QStringLiteral("Agua"), avisos, nullptr, [&](QDialog &d) {
        abiertas << d.windowTitle();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(abiertas, QStringList{QStringLiteral("Selección Rango Período")});
    EXPECT_TRUE(avisos.avisos.empty());
}

TEST_F(ReportesServiciosTest, ServiciosDesdeElMenuSinDatos)
{
    TDModule1 modulo;
    QString error;
    ASSERT_TRUE(modulo.abrirArchivo(o.archivoBase(), &error));
    QStringList abiertas;
    // June to December 2024 has no services for the peso contract. After accept(), d.result()
    // returns Accepted, and the function then warns kSinDatos without opening a preview.
    MostrarReporteServiciosContrato(modulo, contratos.pesos, impuestos, avisos, nullptr, [&](QDialog &d) {
        abiertas << d.windowTitle();
        if (auto *rango = qobject_cast<TFSeleccionRangoPeriodo *>(&d)) {
            rango->modelo().fijarDesde(6, 2024);
            rango->modelo().fijarHasta(12, 2024);
            rango->accept();
        }
        return d.result();
    });
    EXPECT_EQ(abiertas, QStringList{QStringLiteral("Selección Rango Período")});
    EXPECT_EQ(avisos.textos(), QStringList{ListadoServiciosContrato::kSinDatos});
}

}  // namespace
}  // namespace tenvora
