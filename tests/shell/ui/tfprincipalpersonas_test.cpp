/*
 * Checks that each entry of the Personas menu opens a new-person editor of its kind and saves
 * through it, and that the Inmuebles entry opens the property editor. The dialog hook records
 * every window title. Person editors get a surname typed in and count as accepted only if their
 * own aceptar succeeds. Every other dialog, the property editor included, is rejected, which is
 * why no property ends up stored.
 */
#include "shell/ui/tfprincipal.h"

#include "records/inmuebles.h"
#include "records/personas.h"
#include "records/ui/tfinmueble.h"
#include "records/ui/tfpersona.h"
#include "shell/oficinashell.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

QMenu *menuDe(TFPrincipal &ventana, const QString &titulo)
{
    for (QAction *a : ventana.menuBar()->actions())
        if (a->text() == titulo && a->menu())
            return a->menu();
    return nullptr;
}

// Searches only the direct actions of menu by exact text and returns nullptr when none matches, so
// callers assert before triggering.
QAction *entrada(QMenu *menu, const QString &titulo)
{
    for (QAction *a : menu->actions())
        if (a->text() == titulo)
            return a;
    return nullptr;
}

// " Personas " opens the person editor of each kind and " Inmuebles " the
// property editor, both new, over the office's database.
TEST(TFPrincipalPersonas, NuevasPersonasEInmueble)
{
    prueba::OficinaShell o;
    QStringList titulos;
    TFPrincipal::Opciones opciones;
    opciones.avisador = &o.avisador;
    opciones.ejecutarDialogo = [&titulos](QDialog &d) {
        titulos << d.windowTitle();
        if (auto *persona = qobject_cast<TFPersona *>(&d)) {
            persona->caja(QStringLiteral("apellido"))->setText(QStringLiteral("Sosa"));
            return persona->aceptar() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        return int(QDialog::Rejected);
    };
    opciones.sesion.tipoSistemaArchivos = QStringLiteral("ext4");
    TFPrincipal ventana(o.modulo, o.carpeta(), opciones);

    QMenu *personas = menuDe(ventana, QStringLiteral(" Personas "));
    ASSERT_NE(personas, nullptr);
    for (const char *titulo : {"Nuevo Propietario", "Nuevo Inquilino", "Nuevo Garante"}) {
        QAction *a = entrada(personas, QString::fromUtf8(titulo));
        ASSERT_NE(a, nullptr) << titulo;
        EXPECT_TRUE(a->isEnabled()) << titulo;
        a->trigger();
    }
    // Titles arrive in trigger order, which shows that each trigger ran its editor before the next
    // one.
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Alta Propietario"), QStringLiteral("Alta Inquilino"),
                                    QStringLiteral("Alta Garante")}));
    // The test expects kind 0 to list all three persons just saved and the Garante filter to list
    // only one.
    const std::vector<TPersona> guardadas = ListarPersonas(o.modulo.db(), 0);
    ASSERT_EQ(guardadas.size(), 3u);
    EXPECT_EQ(ListarPersonas(o.modulo.db(), TPersona::Garante).size(), 1u);

    QMenu *inmuebles = menuDe(ventana, QStringLiteral(" Inmuebles "));
    ASSERT_NE(inmuebles, nullptr);
    QAction *nuevo = entrada(inmuebles, QStringLiteral("Nuevo Inmueble"));
    ASSERT_NE(nuevo, nullptr);
    EXPECT_TRUE(nuevo->isEnabled());
    titulos.clear();
    nuevo->trigger();
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Inmuebles")});
    EXPECT_TRUE(ListarInmuebles(o.modulo.db()).empty());
}

}  // namespace
