/*
 * Drives the main window's tax and services report menu end to end. It fixes the clock, renames
 * one tax kind in the settings and replaces dialog execution with a hook that records every dialog
 * title. The hook accepts only the period range selector, so triggering an entry runs the range
 * dialog and then the report dialog it leads to. That report's title carries the configured name
 * of the kind and the period; every other dialog is rejected.
 */
#include "shell/ui/tfprincipal.h"

#include "core/reloj.h"
#include "documents/ui/tfseleccionrangoperiodo.h"
#include "shell/oficinashell.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

// Returns the submenu of the first action whose text equals titulo exactly, or nullptr when
// nothing matches or the match has no menu; menu titles are compared with their surrounding
// spaces.
QMenu *submenu(const QList<QAction *> &acciones, const QString &titulo)
{
    for (QAction *a : acciones)
        if (a->text() == titulo && a->menu())
            return a->menu();
    return nullptr;
}

// " Utilidades " > "Impresiones / Reportes" > "Impuestos / Servicios": one
// debtors report per kind, named as the settings name it.
TEST(TFPrincipalDeudores, CadaEntradaAbreLosDeudoresDeSuTasa)
{
    Reloj::fijarHoy(QDate(2024, 6, 2));
    prueba::OficinaShell o;
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET nombre_empresa = 'Sur', impuesto6 = 'Expensas \"A\"'"));
    QStringList dialogos;
    TFPrincipal::Opciones opciones;
    opciones.avisador = &o.avisador;
    opciones.ejecutarDialogo = [&dialogos](QDialog &d) {
        dialogos << d.windowTitle();
        if (auto *rango = qobject_cast<TFSeleccionRangoPeriodo *>(&d)) {
            rango->accept();
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    opciones.sesion.tipoSistemaArchivos = QStringLiteral("ext4");
    TFPrincipal ventana(o.modulo, o.carpeta(), opciones);

    QMenu *utilidades = submenu(ventana.menuBar()->actions(), QStringLiteral(" Utilidades "));
    ASSERT_NE(utilidades, nullptr);
    QMenu *reportes = submenu(utilidades->actions(), QStringLiteral("Impresiones / Reportes"));
    ASSERT_NE(reportes, nullptr);
    QMenu *impuestos = submenu(reportes->actions(), QStringLiteral("Impuestos / Servicios"));
    ASSERT_NE(impuestos, nullptr);
    const QList<QAction *> entradas = impuestos->actions();
    ASSERT_EQ(entradas.size(), 10);
    for (QAction *a : entradas)
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    dialogos.clear();
    // Entries are zero-based, so index 5 is the sixth kind, the one renamed through impuesto6
    // above.
    entradas.at(5)->trigger();
    EXPECT_EQ(dialogos, (QStringList{QStringLiteral("Selección Rango Período"),
                                     QStringLiteral("Listado deudores Expensas \"A\" (Ene/2024 - Jun/2024)")}));
    dialogos.clear();
    entradas.at(1)->trigger();
    // value(1) yields an empty string when fewer than two dialogs ran, so a missing report fails
    // the comparison instead of reading out of range.
    EXPECT_EQ(dialogos.value(1), QStringLiteral("Listado deudores Agua (Ene/2024 - Jun/2024)"));
    Reloj::fijarHoy(QDate());
}

}  // namespace
