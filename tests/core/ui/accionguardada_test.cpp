/*
 * Tests that EjecutarGuardado and ConectarAccion turn an exception thrown by an action into a
 * false result and exactly one error notice. A recording notifier captures what the user would
 * see.
 */
#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "core/ui/accionguardada.h"
#include "support/avisadorgrabador.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <new>
#include <source_location>

namespace tenvora {
namespace {

using prueba::AvisadorGrabador;

// Every kind of error an action may raise reaches the user as Spanish text.
TEST(AccionGuardada, CadaErrorSeMuestraConSuTexto)
{
    struct Caso {
        std::function<void()> accion;
        const char *texto;
    };
    // A database error shows a prefix followed by the driver's message. A conversion error shows
    // its own text, running out of memory gives a fixed message, and other standard exceptions add
    // their what() text.
    const std::vector<Caso> casos = {
        {[] { throw ErrorSql(QStringLiteral("disk I/O error"), QStringLiteral("DELETE FROM x"), std::source_location::current()); },
         "Error en la base de datos: disk I/O error"},
        {[] { throw ErrorConversion(QStringLiteral("El importe es demasiado grande.")); }, "El importe es demasiado grande."},
        {[] { throw std::bad_alloc(); }, "No hay memoria suficiente para terminar la operación."},
        {[] { throw std::out_of_range("vector::at"); }, "No se pudo terminar la operación: vector::at"},
    };
    for (const Caso &c : casos) {
        AvisadorGrabador avisador;
        EXPECT_FALSE(EjecutarGuardado(avisador, c.accion));
        ASSERT_EQ(avisador.avisos.size(), 1u);
        EXPECT_EQ(avisador.avisos.front().tipo, AvisadorGrabador::Tipo::Error);
        EXPECT_EQ(avisador.avisos.front().texto, QString::fromUtf8(c.texto));
    }
    // An action that doesn't throw returns true and shows nothing.
    AvisadorGrabador tranquilo;
    EXPECT_TRUE(EjecutarGuardado(tranquilo, [] {}));
    EXPECT_TRUE(tranquilo.avisos.empty());
}

// Receiver for the slots: one method counts calls and the other always throws.
class Ventana : public QWidget {
public:
    int veces = 0;
    void fallar() { throw ErrorConversion(QStringLiteral("no")); }
    void contar() { ++veces; }
};

// A connected slot gets the signal's arguments it takes; a throwing one
// does not reach the event loop.
TEST(AccionGuardada, LasSenalesLleganALaAccionGuardada)
{
    AvisadorGrabador avisador;
    Ventana ventana;
    QPushButton boton(&ventana);
    QComboBox lista(&ventana);
    lista.addItems({QStringLiteral("a"), QStringLiteral("b")});
    int elegido = -1;
    // Both methods are connected to the same click. The throwing one is reported while the
    // counting one still runs once. The lambda gets the new index from currentIndexChanged.
    ConectarAccion(&boton, &QPushButton::clicked, &ventana, avisador, &Ventana::contar);
    ConectarAccion(&boton, &QPushButton::clicked, &ventana, avisador, &Ventana::fallar);
    ConectarAccion(&lista, &QComboBox::currentIndexChanged, &ventana, avisador, [&](int i) { elegido = i; });
    boton.click();
    lista.setCurrentIndex(1);
    EXPECT_EQ(ventana.veces, 1);
    EXPECT_EQ(elegido, 1);
    EXPECT_EQ(avisador.textos(), QStringList{QStringLiteral("no")});
}

}  // namespace
}  // namespace tenvora
