/*
 * Checks that deferred start-up checks run once each, in an order fixed by their category rather
 * than by registration, and that an abort predicate passed to ejecutar stops them before or
 * between checks.
 */
#include "shell/chequeosdiferidos.h"

#include <gtest/gtest.h>

using tenvora::ChequeosDiferidos;

namespace {

TEST(ChequeosDiferidos, CorrenUnaVezEnElOrdenFijo)
{
    ChequeosDiferidos chequeos;
    QStringList corridos;
    // Returns a closure that appends its name to corridos; corridos is captured by reference, so
    // it must outlive the registered checks.
    const auto chequeo = [&](const QString &nombre) { return [&corridos, nombre] { corridos << nombre; }; };
    chequeos.agregar(ChequeosDiferidos::Backup, QStringLiteral("backup"), chequeo(QStringLiteral("backup")));
    chequeos.agregar(ChequeosDiferidos::MensajesInformativos, QStringLiteral("mensajes"), chequeo(QStringLiteral("mensajes")));
    chequeos.agregar(ChequeosDiferidos::AlarmaFinContrato, QStringLiteral("alarma"), chequeo(QStringLiteral("alarma")));
    chequeos.agregar(ChequeosDiferidos::AlarmaFinContrato, QStringLiteral("alarma 2"), chequeo(QStringLiteral("alarma 2")));

    // Messages first, then both alarms in registration order, then backup last, even though backup
    // was registered first.
    const QStringList esperado = {QStringLiteral("mensajes"), QStringLiteral("alarma"), QStringLiteral("alarma 2"),
                                  QStringLiteral("backup")};
    EXPECT_EQ(chequeos.nombres(), esperado);
    // ejecutar returns the names of the checks it ran; a predicate that always returns false never
    // aborts.
    EXPECT_EQ(chequeos.ejecutar([] { return false; }), esperado);
    EXPECT_EQ(corridos, esperado);
    // A second run runs nothing, so the first run consumes the registered checks.
    EXPECT_TRUE(chequeos.ejecutar([] { return false; }).isEmpty());
    EXPECT_EQ(corridos.size(), 4);
}

TEST(ChequeosDiferidos, ElInicioAbandonadoLosDetiene)
{
    bool abortado = true;
    ChequeosDiferidos antes;
    int corridos = 0;
    antes.agregar(ChequeosDiferidos::MensajesInformativos, QStringLiteral("a"), [&] { ++corridos; });
    // The predicate is already true before the first check, so no check runs and the list is
    // empty.
    EXPECT_TRUE(antes.ejecutar([&] { return abortado; }).isEmpty());
    EXPECT_EQ(corridos, 0);

    // A check that abandons start-up stops the ones after it.
    abortado = false;
    ChequeosDiferidos durante;
    durante.agregar(ChequeosDiferidos::MensajesInformativos, QStringLiteral("a"), [&] { abortado = true; });
    durante.agregar(ChequeosDiferidos::Backup, QStringLiteral("b"), [&] { ++corridos; });
    // The predicate is asked again after each check: "a" sets abortado, so "b" is skipped, but "a"
    // is still reported as run.
    EXPECT_EQ(durante.ejecutar([&] { return abortado; }), QStringList{QStringLiteral("a")});
    EXPECT_EQ(corridos, 0);
}

}  // namespace
