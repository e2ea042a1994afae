/*
 * Drives the login, password-change and action-history dialogs through their public slots and
 * simulated key presses, against the office that OficinaShell provides. The checks cover what each
 * dialog writes to the history table and what it tells the user through the recording avisador.
 * Each test gets a fresh office, a DatosEn reader over the same database and an Ingreso built on
 * the office module. Today's date is fixed through Reloj for the test's lifetime.
 */
#include "shell/ui/tfingreso.h"

#include "core/claveacceso.h"
#include "core/reloj.h"
#include "shell/oficinashell.h"
#include "shell/ui/tfcambiarclave.h"
#include "shell/ui/tfhistorialacciones.h"
#include "support/datos/datosprueba.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::DatosEn;
using tenvora::prueba::OficinaShell;

namespace {

// Sends one KeyPress per character, with key code 0 and the character as event text, so the field
// treats it as typed text and its own input filter decides what is kept; no release events are
// sent.
void teclear(QWidget *campo, const QString &texto)
{
    for (const QChar c : texto) {
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &pulsada);
    }
}

// A Return press sent to the field; the login window takes it as an attempt to log in, as the test
// below shows.
void enter(QWidget *campo)
{
    QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(campo, &pulsada);
}

class TFIngresoTest : public ::testing::Test {
protected:
    // Fixes today's date for every test; the destructor sets a null QDate so the fixed day does
    // not carry into later tests.
    TFIngresoTest() { Reloj::fijarHoy(QDate(2025, 6, 2)); }
    ~TFIngresoTest() override { Reloj::fijarHoy(QDate()); }

    OficinaShell o;
    DatosEn datos{o.db()};
    // Members initialise in declaration order, so o already exists when its module is handed to
    // Ingreso.
    Ingreso ingreso{o.modulo, Cifrador(QStringLiteral("frase"))};
};

TEST_F(TFIngresoTest, LoginDeUsuario)
{
    // With two users the window becomes a user login with a combo, and the first user added is the
    // one selected.
    ingreso.agregarUsuario(QStringLiteral("ana"), QStringLiteral("Clave1"));
    ingreso.agregarUsuario(QStringLiteral("beto"), QStringLiteral("Clave2"));
    TFIngreso ventana(ingreso, Ingreso::Tipo::Usuario, QStringLiteral("1.0.0.0"), o.avisador);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Ingreso Tenvora - Login Usuario"));
    ASSERT_NE(ventana.usuarios(), nullptr);
    EXPECT_FALSE(ventana.usuarios()->isEditable());
    EXPECT_EQ(ventana.usuarios()->currentText(), QStringLiteral("ana"));
    EXPECT_EQ(ventana.clave()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(ventana.clave()->maxLength(), 15);

    // Only letters and digits get in.
    teclear(ventana.clave(), QStringLiteral("Cl-ave ñ2"));
    // Worked: from "Cl-ave ñ2" the '-', the space and 'ñ' are dropped, leaving C, l, a, v, e, 2;
    // 'ñ' is not accepted here.
    EXPECT_EQ(ventana.clave()->text(), QStringLiteral("Clave2"));

    // Closing is refused while no valid password was given.
    QCloseEvent cierre;
    QApplication::sendEvent(&ventana, &cierre);
    // The event is sent straight to the window, so isAccepted reflects only its closeEvent
    // refusing the close.
    EXPECT_FALSE(cierre.isAccepted());
    // reject() leaves result at 0, the value of QDialog::Rejected.
    ventana.reject();
    EXPECT_EQ(ventana.result(), 0);

    enter(ventana.clave());  // ana with beto's password
    // The wrong pair posts exactly one notice and the dialog stays open.
    EXPECT_EQ(o.avisador.textos(), QStringList{Ingreso::kErrorDatos});
    EXPECT_NE(ventana.result(), QDialog::Accepted);
    // Index 1 is beto, the second user added; his password is already in the field, so this Return
    // succeeds and the module records him as the system user.
    ventana.usuarios()->setCurrentIndex(1);
    enter(ventana.clave());
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(o.modulo.UsuarioSistema, QStringLiteral("beto"));
    // The first two history rows are left out; the tail must be the failed attempt followed by the
    // valid one.
    EXPECT_EQ(datos.acciones().mid(2), (QStringList{"Error ingreso usuario", "Ingreso valido usuario"}));

    ventana.mostrarOlvidoClave();
    EXPECT_TRUE(o.avisador.textos().last().startsWith(
        QStringLiteral("Si olvidó o perdió la clave de acceso, podemos ayudarlo a recuperarla.\nComuniquese con ")));
}

TEST_F(TFIngresoTest, LoginConClaveUnicaYCancelar)
{
    // Stores in configuracion.p1 the value ClaveAcceso::generar builds from "Unica1", which puts
    // login in the single-password form: no user combo and the version in the title.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET p1 = :p"), {{":p", ClaveAcceso::generar("Unica1", 1000)}});
    int ejecutadas = 0;
    // Passed to ingresar as the dialog runner; it counts its runs, checks the single-password
    // layout and cancels, so ingresar must return false.
    const auto cancelar = [&](QDialog &d) {
        ++ejecutadas;
        auto &ventana = dynamic_cast<TFIngreso &>(d);
        EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Ingreso Tenvora 6.9.7.0"));
        EXPECT_EQ(ventana.usuarios(), nullptr);
        ventana.cancelar();
        return ventana.result();
    };
    EXPECT_FALSE(TFIngreso::ingresar(ingreso, QStringLiteral("6.9.7.0"), o.avisador, cancelar));
    // Enters the right single password and accepts, so ingresar returns true and logs one history
    // row.
    const auto ingresar = [&](QDialog &d) {
        auto &ventana = dynamic_cast<TFIngreso &>(d);
        ventana.clave()->setText(QStringLiteral("Unica1"));
        ventana.aceptar();
        return ventana.result();
    };
    EXPECT_TRUE(TFIngreso::ingresar(ingreso, QStringLiteral("6.9.7.0"), o.avisador, ingresar));
    EXPECT_EQ(datos.acciones(), QStringList{"Ingreso valido clave unica"});

    // Without users or password no window opens.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET p1 = ''"));
    // With p1 blank and no users added in this test, ingresar returns true without running the
    // dialog, so the counter stays at one.
    EXPECT_TRUE(TFIngreso::ingresar(ingreso, {}, o.avisador, cancelar));
    EXPECT_EQ(ejecutadas, 1);
}

TEST_F(TFIngresoTest, CambiarClaveEnmascaradaYBlanqueo)
{
    TFCambiarClave ventana(ingreso, o.avisador);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Cambiar Clave"));
    for (QLineEdit *campo : {ventana.nueva(), ventana.repetida()}) {
        EXPECT_EQ(campo->echoMode(), QLineEdit::Password);
        EXPECT_EQ(campo->maxLength(), 15);
    }
    // "abc" and "abd" do not match; the dialog stays open and p1 keeps its empty value.
    ventana.nueva()->setText(QStringLiteral("abc"));
    ventana.repetida()->setText(QStringLiteral("abd"));
    ventana.cambiar();
    EXPECT_NE(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(o.db().valor(QStringLiteral("SELECT p1 FROM configuracion")).toString(), QString());

    ventana.nueva()->clear();
    ventana.repetida()->clear();
    // Both fields empty means blanking; the avisador answers the blanking question with true, so
    // the change goes through.
    o.avisador.respuestas = {true};
    ventana.cambiar();
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    // The first notice comes from the mismatched attempt above; the second is the question asked
    // before blanking.
    EXPECT_EQ(o.avisador.textos(), (QStringList{Ingreso::kErrorNoCoinciden, Ingreso::kPreguntaBlanqueo}));
    EXPECT_EQ(datos.acciones(), QStringList{"Blanqueo clave unica"});
}

TEST_F(TFIngresoTest, HistorialConSuPropiaApertura)
{
    {
        // The 405 inserts share one Transaccion, and the braces end it before the window reads the
        // table. Every third action (i divisible by 3) is tied to contract 12.
        Transaccion lote(o.modulo.db());
        for (int i = 0; i < 405; ++i)
            o.modulo.NuevaAccionHistorial(QStringLiteral("Accion %1").arg(i), i % 3 == 0 ? 12 : 0);
    }
    // Opening the window writes "Ver historial de acciones" itself, so 406 rows exist, listed
    // newest first.
    TFHistorialAcciones ventana(o.modulo, o.avisador);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Historial Acciones"));
    EXPECT_TRUE(ventana.barraFiltros()->isHidden());
    QTreeWidget *lista = ventana.lista();
    ASSERT_EQ(lista->topLevelItemCount(), 400);
    EXPECT_EQ(lista->topLevelItem(0)->text(2), QStringLiteral("Ver historial de acciones"));
    EXPECT_EQ(lista->topLevelItem(1)->text(3), QString());                             // "Accion 404", no contract
    EXPECT_EQ(lista->topLevelItem(3)->text(3), QStringLiteral("Contrato Borrado"));  // "Accion 402", contract 12
    EXPECT_EQ(lista->headerItem()->text(3), QStringLiteral("Contrato / Carpeta"));

    ventana.alternarOpciones();
    EXPECT_FALSE(ventana.barraFiltros()->isHidden());
    // An empty limit lists all 406 rows; the count also shows filtrar adds no history row of its
    // own.
    ventana.limite()->setText(QString());
    ventana.filtrar();
    EXPECT_EQ(lista->topLevelItemCount(), 406);
    ventana.filtroAccion()->setText(QStringLiteral("Accion 40"));
    // Worked: "Accion 40" matches Accion 40 and Accion 400 to 404, six rows, and the non-numeric
    // limit does not cut them.
    ventana.limite()->setText(QStringLiteral("abc"));
    ventana.filtrar();
    EXPECT_EQ(lista->topLevelItemCount(), 6);  // 40 and 400 to 404
    EXPECT_EQ(datos.acciones().last(), QStringLiteral("Ver historial de acciones"));  // written once
}

}  // namespace
