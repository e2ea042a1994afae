/*
 * Tests HistorialAcciones. listar returns audit rows newest first, optionally filtered by action
 * and contract and capped by a limit; it formats the date and time and describes the linked
 * contract. limiteDe turns the limit text into an optional count.
 */
#include "shell/historialacciones.h"

#include "support/datos/datosprueba.h"

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaDatos;

namespace {

class HistorialAccionesTest : public ::testing::Test {
protected:
    // Inserts one audit row with fixed sn and pc; fecha is yyyymmdd and hora hhmmss unless given.
    qint64 linea(const QString &accion, qint64 idcontrato = 0, const QString &fecha = QStringLiteral("20250602"),
                 const QString &hora = QStringLiteral("093005"))
    {
        return o.fila(QStringLiteral("historial_acciones"), {{QStringLiteral("sn"), QStringLiteral("PC-1")},
                                                             {QStringLiteral("pc"), QStringLiteral("equipo | ana")},
                                                             {QStringLiteral("fecha"), fecha},
                                                             {QStringLiteral("hora"), hora},
                                                             {QStringLiteral("accion"), accion},
                                                             {QStringLiteral("idcontrato"), idcontrato}});
    }
    // Keeps only the action texts, so cases compare the filtered order directly.
    QStringList acciones(const QString &accion, const QString &contrato, std::optional<int> limite)
    {
        QStringList textos;
        for (const FilaHistorial &f : HistorialAcciones::listar(o.db(), accion, contrato, limite))
            textos << f.accion;
        return textos;
    }

    OficinaDatos o;
};

TEST_F(HistorialAccionesTest, FilasComoLasMuestraLaPantalla)
{
    const qint64 inquilino = o.persona({.apellido = "Paz", .nombre = "Ana"});
    const qint64 propietario = o.persona({.tipo = 1, .apellido = "Gil"});
    const qint64 inmueble = o.inmueble({.propietario = propietario, .calle = "Mitre", .numero = "120", .piso = "3", .depto = "B"});
    const qint64 contrato = o.contrato({.codigo = "15", .codigo2 = "A", .inmueble = inmueble, .inquilino = inquilino});
    // A 7-digit date and a 4-digit time check that lengths other than 8 and 6 are shown as stored.
    linea(QStringLiteral("Sin contrato"), 0, QStringLiteral("2025060"), QStringLiteral("0930"));
    linea(QStringLiteral("Con contrato"), contrato);
    linea(QStringLiteral("Contrato que ya no está"), 999);

    // Rows come in descending id order, so the last inserted row is first.
    const std::vector<FilaHistorial> filas = HistorialAcciones::listar(o.db(), {}, {}, 400);
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].accion, QStringLiteral("Contrato que ya no está"));
    // A contract id with no matching contract is shown as "Contrato Borrado", while id 0 gives an
    // empty text.
    EXPECT_EQ(filas[0].contrato, QStringLiteral("Contrato Borrado"));
    EXPECT_EQ(filas[1].fecha, QStringLiteral("02/06/2025"));
    EXPECT_EQ(filas[1].hora, QStringLiteral("09:30:05"));
    // The contract reads as "codigo / codigo2 -- calle numero piso depto".
    EXPECT_EQ(filas[1].contrato, QStringLiteral("15 / A -- Mitre 120 3 B"));
    // The pc column shows the stored sn value.
    EXPECT_EQ(filas[1].pc, QStringLiteral("PC-1"));
    EXPECT_EQ(filas[2].fecha, QStringLiteral("2025060"));  // other lengths as stored
    EXPECT_EQ(filas[2].hora, QStringLiteral("0930"));
    EXPECT_EQ(filas[2].contrato, QString());
    EXPECT_GT(filas[0].id, filas[1].id);
}

TEST_F(HistorialAccionesTest, LimiteYFiltros)
{
    for (int i = 1; i <= 5; ++i)
        linea(QStringLiteral("Accion %1").arg(i), i == 5 ? 120 : i == 4 ? 112 : i == 3 ? 12 : 7);
    linea(QStringLiteral("Cambio de \"nota\" 100%"), 7);
    linea(QStringLiteral("usuario"), 0);

    struct Caso {
        QString accion;
        QString contrato;
        std::optional<int> limite;
        QStringList esperado;
    };
    // The contract filter "12" matches ids 12, 112 and 120 as a substring. The action filter
    // ignores case, so "accion" with "7" skips the "Cambio" row. Quotes are matched as plain text,
    // and a missing limit returns every row.
    const Caso casos[] = {
        {{}, {}, 2, {"usuario", "Cambio de \"nota\" 100%"}},
        {{}, {}, std::nullopt, {"usuario", "Cambio de \"nota\" 100%", "Accion 5", "Accion 4", "Accion 3", "Accion 2", "Accion 1"}},
        {{}, QStringLiteral("12"), std::nullopt, {"Accion 5", "Accion 4", "Accion 3"}},
        {QStringLiteral("accion"), QStringLiteral("7"), std::nullopt, {"Accion 2", "Accion 1"}},
        {QStringLiteral("\"nota\""), {}, 400, {"Cambio de \"nota\" 100%"}},
        {QStringLiteral("de \""), {}, 400, {"Cambio de \"nota\" 100%"}},
        {QStringLiteral("\" OR \"1\"=\"1"), {}, 400, {}},
        {QStringLiteral("usuario"), {}, 400, {"usuario"}},
        {QStringLiteral("Accion _"), {}, 1, {"Accion 5"}},  // "_" and "%" are still patterns
        {QStringLiteral("100%"), {}, 400, {"Cambio de \"nota\" 100%"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(acciones(c.accion, c.contrato, c.limite), c.esperado)
            << c.accion.toStdString() << " / " << c.contrato.toStdString();
}

TEST(HistorialAccionesLimite, TextoDelLimite)
{
    // Empty, blank, zero and negative texts mean no limit, unreadable text falls back to 400, and
    // surrounding spaces are ignored.
    const std::pair<const char *, std::optional<int>> casos[] = {
        {"", std::nullopt}, {"   ", std::nullopt}, {"0", std::nullopt}, {"-5", std::nullopt},
        {"abc", 400},       {"12x", 400},         {"25", 25},          {" 7 ", 7},
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(HistorialAcciones::limiteDe(QString::fromLatin1(texto)), esperado) << texto;
}

}  // namespace
