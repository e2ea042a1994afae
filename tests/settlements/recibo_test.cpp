/*
 * Tests receipt numbering. The counter in configuracion is read and advanced, and each number
 * handed out is registered as a receipt row tied to a settlement. The lookups count and fetch
 * those rows by settlement or contract. The tests cover an unreadable counter and the largest
 * 32-bit number. They also check that two connections on the same file, even on separate threads,
 * never hand out the same number.
 */
#include "core/errorconversion.h"
#include "settlements/cargaliquidaciones.h"
#include "support/impresionqt.h"
#include "settlements/oficinapagos.h"
#include "settlements/recibo.h"

#include <QThread>

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace tenvora {
namespace {

// Each test starts with one contract, two settlement rows for April and May, and the counter at
// 41.
class ReciboTest : public ::testing::Test, public prueba::OficinaPagos {
protected:
    void SetUp() override
    {
        idcontrato = contrato();
        fila = ObtenerLiquidacion(db(), pagar(idcontrato, "202404", "1")).value();
        otra = ObtenerLiquidacion(db(), pagar(idcontrato, "202405", "1")).value();
        db().ejecutar("UPDATE configuracion SET recibo_numero = 41");
    }
    // Reads the counter back as text, so the tests can see it move.
    QString contador() { return db().valor("SELECT recibo_numero FROM configuracion").toString(); }

    qint64 idcontrato = 0;
    TLiquidacion fila;
    TLiquidacion otra;
};

TEST_F(ReciboTest, ImprimirDosVecesDaNumerosConsecutivosYLosRegistra)
{
    // Reading the next number does not advance it.
    EXPECT_EQ(getNroReciboProximo(db()), 41);
    // Emitting returns the current number, advances the counter and records a receipt for the row.
    EXPECT_EQ(EmitirNroReciboInquilino(db(), fila), 41);
    // Numbers are zero-padded to eight digits.
    EXPECT_EQ(TextoNroRecibo(41), "00000041");
    EXPECT_EQ(contador(), "42");
    EXPECT_EQ(EmitirNroReciboInquilino(db(), fila), 42);
    EXPECT_EQ(EmitirNroReciboInquilino(db(), otra), 43);
    EXPECT_EQ(contador(), "44");

    const ListaRecibos deLaFila = getRecibosLiquidacion(db(), fila.id);
    ASSERT_EQ(deLaFila.size(), 2u);
    EXPECT_EQ(deLaFila[0].idtiporecibo, 1);
    EXPECT_EQ(deLaFila[0].recibo_numero, 41);
    EXPECT_EQ(deLaFila[1].recibo_numero, 42);
    EXPECT_EQ(deLaFila[0].idcontrato, idcontrato);
    EXPECT_EQ(deLaFila[0].periodo, "202404");
    EXPECT_EQ(deLaFila[0].fecha.size(), 14);
    EXPECT_TRUE(deLaFila[0].fecha.startsWith("20240415"));
    EXPECT_LT(deLaFila[0].id, deLaFila[1].id);

    const ListaRecibos delContrato = getRecibosContrato(db(), idcontrato);
    EXPECT_EQ(delContrato.size(), 3u);
    EXPECT_EQ(getCantidadRecibosLiquidacion(delContrato, fila.id), 2);
    EXPECT_EQ(getCantidadRecibosLiquidacion(delContrato, otra.id), 1);
    // The last number for the April row is the later of its two receipts.
    EXPECT_EQ(getNroReciboLiquidacionUltimoFromLista(delContrato, fila.id), 42);
    EXPECT_EQ(getNroReciboLiquidacionUltimo(db(), otra.id), 43);
    EXPECT_EQ(getRecibos(db(), "periodo", "202405").size(), 1u);

    // Nothing to find gives empty lists and 0.
    EXPECT_TRUE(getRecibosContrato(db(), 4711).empty());
    EXPECT_EQ(getNroReciboLiquidacionUltimo(db(), 4711), 0);
    EXPECT_EQ(getNroReciboLiquidacionUltimoFromLista({}, fila.id), 0);
    EXPECT_EQ(getCantidadRecibosLiquidacion({}, fila.id), 0);
    // The first argument names a column; anything that is not an accepted column name is rejected
    // before it reaches SQL.
    EXPECT_THROW(getRecibos(db(), "1=1 OR id", 1), std::invalid_argument);
}

TEST_F(ReciboTest, PartesSueltasDelNumerador)
{
    // The low-level step returns the current number and advances the counter, without registering
    // anything.
    EXPECT_EQ(getAndIncNroRecibo(db()), 41);
    EXPECT_EQ(contador(), "42");
    const qint64 id = RegistroNroRecibo(db(), 7, otra);
    const ListaRecibos lista = getRecibos(db(), "id", id);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].recibo_numero, 7);
    EXPECT_EQ(lista[0].idliquidacion, otra.id);

    struct Caso {
        qint32 numero;
        const char *texto;
    };
    // Numbers longer than eight digits are shown in full, not cut.
    for (const Caso &c : std::vector<Caso>{{0, "00000000"}, {42, "00000042"}, {12345678, "12345678"}, {123456789, "123456789"}})
        EXPECT_EQ(TextoNroRecibo(c.numero), c.texto);
}

TEST_F(ReciboTest, UnContadorIlegibleNoEntregaNumeros)
{
    // Both a non-numeric counter and a missing configuration row refuse to emit, and no receipt
    // row is left behind.
    db().ejecutar("UPDATE configuracion SET recibo_numero = 'cuarenta'");
    EXPECT_THROW(EmitirNroReciboInquilino(db(), fila), ErrorConversion);
    db().ejecutar("DELETE FROM configuracion");
    EXPECT_THROW(EmitirNroReciboInquilino(db(), fila), ErrorConversion);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM recibos"), 0);
}

TEST_F(ReciboTest, ElMayorNumeroSeEntregaUnaVezYDespuesSeRechaza)
{
    // The largest qint32 is handed out once. The next one would be 2147483648, so it is refused
    // with the message below and no second row is added.
    db().ejecutar("UPDATE configuracion SET recibo_numero = '2147483647'");
    EXPECT_EQ(EmitirNroReciboInquilino(db(), fila), 2147483647);
    try {
        EmitirNroReciboInquilino(db(), otra);
        FAIL() << "se entregó un número más allá del mayor";
    } catch (const ErrorConversion &e) {
        EXPECT_EQ(e.mensaje(),
                  "Se agotaron los números de recibo: el próximo (2147483648) supera el mayor posible (2147483647).");
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM recibos"), 1);
    EXPECT_EQ(contar("SELECT MIN(recibo_numero) FROM recibos"), 2147483647);
}

// Two workstations on the same file: while one hands out a number the other
// waits, and then gets the next one; never the same.
TEST_F(ReciboTest, DosConexionesNuncaEntreganElMismoNumero)
{
    BaseDatos otraPc;
    // This connection waits only 50 ms for a lock, so it fails quickly while the other connection
    // holds one.
    otraPc.abrirSQLite(archivoBase(), {.esperaBloqueoMs = 50});
    {
        // An immediate transaction takes the write lock, and the other connection cannot even read
        // the counter until it ends.
        Transaccion enCurso(modulo.db(), Transaccion::Tipo::Inmediata);
        EXPECT_EQ(getNroReciboProximo(modulo.db()), 41);
        // The other workstation cannot read the counter for a receipt meanwhile.
        EXPECT_THROW(EmitirNroReciboInquilino(otraPc, otra), ErrorSql);
        // The emit steps are done by hand inside the transaction: register 41, then advance the
        // counter to 42.
        RegistroNroRecibo(modulo.db(), 41, fila);
        getAndIncNroRecibo(modulo.db());
    }
    EXPECT_EQ(EmitirNroReciboInquilino(otraPc, otra), 42);
    EXPECT_EQ(EmitirNroReciboInquilino(modulo.db(), fila), 43);

    // Both at full speed, each on its own connection and thread.
    constexpr int kPorPuesto = 40;
    std::vector<qint32> numeros[2];
    std::string errores[2];
    const QString archivo = archivoBase();
    const auto puesto = [&](int i) {
        try {
            BaseDatos conexion;
            // A long lock wait lets the two threads take turns instead of failing.
            conexion.abrirSQLite(archivo, {.esperaBloqueoMs = 30000});
            for (int n = 0; n < kPorPuesto; ++n)
                numeros[i].push_back(EmitirNroReciboInquilino(conexion, i == 0 ? fila : otra));
        } catch (const std::exception &e) {
            errores[i] = e.what();
        }
    };
    std::thread a(puesto, 0);
    std::thread b(puesto, 1);
    a.join();
    b.join();
    ASSERT_EQ(errores[0], "");
    ASSERT_EQ(errores[1], "");
    std::set<qint32> todos(numeros[0].begin(), numeros[0].end());
    todos.insert(numeros[1].begin(), numeros[1].end());
    // 80 distinct numbers, 44 through 123, follow the three already issued (41 to 43); the counter
    // ends at 124, and the receipts table holds 83 distinct numbers.
    EXPECT_EQ(todos.size(), 2u * kPorPuesto);
    EXPECT_EQ(*todos.begin(), 44);
    EXPECT_EQ(*todos.rbegin(), 43 + 2 * kPorPuesto);
    EXPECT_EQ(contador().toInt(), 44 + 2 * kPorPuesto);
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT recibo_numero) FROM recibos"), 3 + 2 * kPorPuesto);
}

}  // namespace
}  // namespace tenvora
