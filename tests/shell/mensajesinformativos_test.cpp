/*
 * Tests the informational messages shown once at startup. normalizarCuerpo turns every stored
 * line-break form into "\r\n". mostrarPendientes passes each unread row to a callback, then stamps
 * fecha_leido so the same message never comes back. Seeding goes straight into
 * mensajes_informativos through OficinaShell's database.
 */
#include "shell/mensajesinformativos.h"

#include "shell/oficinashell.h"

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaShell;

namespace {

TEST(MensajesInformativos, CuerpoConSaltosNormalizados)
{
    struct Caso {
        const char *guardado;
        const char *mostrado;
    };
    // Real "\n", "\r\n" and "\r" breaks all become "\r\n". So does the two-character text
    // backslash-n. A backslash not followed by n stays as it is.
    const Caso casos[] = {
        {"uno\ndos", "uno\r\ndos"},
        {"uno\r\ndos", "uno\r\ndos"},
        {"uno\rdos", "uno\r\ndos"},
        {"uno\\ndos\\n\\ntres", "uno\r\ndos\r\n\r\ntres"},
        {"sin saltos", "sin saltos"},
        {"barra \\ sola", "barra \\ sola"},
    };
    // Streaming the stored form makes a failing case name itself.
    for (const Caso &c : casos)
        EXPECT_EQ(MensajesInformativos::normalizarCuerpo(QString::fromLatin1(c.guardado)), QString::fromLatin1(c.mostrado))
            << c.guardado;
}

TEST(MensajesInformativos, SeMuestranUnaSolaVezEnOrden)
{
    OficinaShell o;
    // Row 2 is already read and must be skipped. Rows 1 and 3 are pending, and row 1 comes before
    // row 3 by both id and creation date.
    o.db().ejecutar(QStringLiteral(
        "INSERT INTO mensajes_informativos (id, fecha_creado, fecha_leido, ventana, titulo1, titulo2, cuerpo) VALUES "
        "(3, '2024-01-02', NULL, 'Novedades', 'Nueva versión', 'Gracias', 'Línea 1\\nLínea 2'), "
        "(1, '2024-01-01', NULL, 'Aviso', 'Feriado', '', 'Cerrado el lunes'), "
        "(2, '2023-12-01', '2023-12-02 10:00:00', 'Viejo', '', '', 'ya leído')"));

    MensajesInformativos mensajes(o.db());
    std::vector<MensajeInformativo> mostrados;
    // The return value is the number of messages passed to the callback.
    EXPECT_EQ(mensajes.mostrarPendientes([&](const MensajeInformativo &m) { mostrados.push_back(m); }), 2);
    ASSERT_EQ(mostrados.size(), 2u);
    EXPECT_EQ(mostrados.at(0).ventana, "Aviso");
    EXPECT_EQ(mostrados.at(1).ventana, "Novedades");
    EXPECT_EQ(mostrados.at(1).titulo1, "Nueva versión");
    // The body reaches the callback already normalized.
    EXPECT_EQ(mostrados.at(1).cuerpo, "Línea 1\r\nLínea 2");
    EXPECT_EQ(mostrados.at(1).titulo2, "Gracias");

    // After showing, every row has fecha_leido set. Row 2 keeps its original stamp.
    EXPECT_EQ(o.db().valor(QStringLiteral("SELECT COUNT(*) FROM mensajes_informativos WHERE fecha_leido IS NULL")).toInt(), 0);
    EXPECT_EQ(o.db().valor(QStringLiteral("SELECT fecha_leido FROM mensajes_informativos WHERE id = 2")).toString(),
              "2023-12-02 10:00:00");
    // Row 3's new stamp has the same 19-character length as the stored "2023-12-02 10:00:00".
    EXPECT_EQ(o.db().valor(QStringLiteral("SELECT LENGTH(fecha_leido) FROM mensajes_informativos WHERE id = 3")).toInt(), 19);

    int segundaVez = 0;
    // A second call finds nothing unread, so it returns 0 and never calls the callback.
    EXPECT_EQ(mensajes.mostrarPendientes([&](const MensajeInformativo &) { ++segundaVez; }), 0);
    EXPECT_EQ(segundaVez, 0);
}

}  // namespace
