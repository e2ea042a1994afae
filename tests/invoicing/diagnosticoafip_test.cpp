/*
 * Drives the diagnostics behind the invoicing check buttons through a real session and a scripted
 * client, both reading one fixed clock from the fixture. Input checks (no CUIT, wrong length, no
 * credentials, no ticket yet) answer without calling the client. Once obtained, a ticket is stored
 * and reused by later checks. No returned line may contain the ticket's token or sign.
 */
#include "invoicing/diagnosticoafip.h"

#include "invoicing/sesionafip.h"
#include "support/afip/clienteafipguionado.h"
#include "support/afip/servidorafipprueba.h"
#include "support/oficinaprueba.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tenvora;
using namespace tenvora::prueba;

namespace {

class DiagnosticoFacturacionTest : public ::testing::Test {
protected:
    // Only the test issuer's CUIT gets credentials, so any other CUIT reports that none exist.
    DiagnosticoFacturacionTest()
    {
        insertarEmisorPrueba(oficina.db());
        CredencialesAFIP(oficina.ruta(QStringLiteral("internal"))).instalarCredencialesEmisores(oficina.db(), false);
    }
    // No line of the log ever holds the ticket's token or sign.
    void sinSecretos(const QStringList &lineas)
    {
        const TicketAcceso t = sesion.ultimoTicketAcceso(cuit);
        for (const QString &l : lineas) {
            // The empty checks keep an empty token or sign from matching every line.
            EXPECT_FALSE(!t.token.isEmpty() && l.contains(t.token)) << l.toStdString();
            EXPECT_FALSE(!t.sign.isEmpty() && l.contains(t.sign)) << l.toStdString();
        }
    }

    const QString cuit = CertificadosPrueba::cuitEmisor();
    // A fixed time at UTC−3. The lambdas capture this, so changing ahora moves the clock seen by
    // both client and session.
    QDateTime ahora = QDateTime(QDate(2026, 12, 14), QTime(10, 0), QTimeZone(-3 * 3600));
    OficinaPrueba oficina{OficinaPrueba::Base::Actual};
    ClienteAFIPGuionado cliente{[this] { return ahora; }};
    SesionAFIP sesion{oficina.db(), cliente, CredencialesAFIP(oficina.ruta(QStringLiteral("internal"))),
                      [this] { return ahora; }};
    DiagnosticoFacturacion diagnostico{sesion, QStringLiteral("HOMOLOGACIÓN")};
};

TEST_F(DiagnosticoFacturacionTest, CadaBotonEscribeSusLineas)
{
    // Nothing reaches AFIP before the credentials are in place.
    EXPECT_EQ(diagnostico.pruebaWSFEv1(cuit, 1).lineas, QStringList{"Debe obtener credenciales primero."});
    EXPECT_EQ(diagnostico.testComunicacion(QString()).lineas,
              QStringList{"No Hay CUIT Seleccionado para comprobar funcionamiento."});
    EXPECT_EQ(diagnostico.testComunicacion(QStringLiteral("2012345678")).lineas,
              QStringList{"Error 310. El CUIT ingresado debe tener 11 carácteres."});
    EXPECT_EQ(diagnostico.testComunicacion(QStringLiteral("20111111112")).lineas,
              QStringList{"Error 300. No existen credenciales."});
    EXPECT_EQ(diagnostico.pruebaAccesoWSAA(QStringLiteral("20111111112")).mensaje,
              QStringLiteral("Error. No existen credenciales"));
    EXPECT_EQ(diagnostico.consultarPadron(QString()).mensaje,
              QStringLiteral("Debe seleccionar un CUIT para hace la consulta."));
    // These checks run before any ticket exists, and none of them reached the client.
    EXPECT_TRUE(cliente.llamadas.isEmpty());

    const DiagnosticoFacturacion::Resultado wsaa = diagnostico.pruebaAccesoWSAA(cuit);
    EXPECT_EQ(wsaa.lineas.mid(0, 2), (QStringList{"--- Ambiente HOMOLOGACIÓN !! ---",
                                                  "Solicitando a AFIP nueva credencial de acceso."}));
    EXPECT_TRUE(wsaa.lineas.at(2).startsWith(QStringLiteral("Credencial asignada! Vence: ")));
    // The stored ticket serves the next checks: WSAA is asked once.
    EXPECT_EQ(diagnostico.pruebaAccesoWSAA(cuit).lineas.at(1), QStringLiteral("Usando credencial almacenada."));
    const DiagnosticoFacturacion::Resultado test = diagnostico.testComunicacion(cuit);
    EXPECT_EQ(test.lineas.last(), QStringLiteral("Comprobación OK !"));
    EXPECT_TRUE(test.lineas.contains(QStringLiteral("Pto venta: 2 - CAE - bloqueado: N")));
    EXPECT_EQ(cliente.llamadas.value(QStringLiteral("loginCms")), 1);

    // A scripted last number of 41 for type 15 at point 3 makes the check report 42 as the next
    // number.
    cliente.ultimos[ClienteAFIPGuionado::clave(15, 3)] = 41;
    const DiagnosticoFacturacion::Resultado wsfe = diagnostico.pruebaWSFEv1(cuit, 3);
    EXPECT_EQ(wsfe.lineas.mid(0, 4), (QStringList{"Objeto WSFEv1 Creado!", "Token y Sign Asignados",
                                                  "Usando CUIT: " + cuit, "Conectando a WSFEv1..."}));
    EXPECT_TRUE(wsfe.lineas.contains(QStringLiteral(
        "Próximo numero de comprobante para punto de venta (3) y tipo comprobante (15): 42")));
    EXPECT_EQ(wsfe.lineas.at(wsfe.lineas.size() - 2), QStringLiteral("Conexión OK"));
    EXPECT_EQ(diagnostico.puntosVenta(cuit).lineas.last(), QStringLiteral("2 - CAE - bloqueado: N"));

    const DiagnosticoFacturacion::Resultado padron = diagnostico.consultarPadron(cuit);
    EXPECT_EQ(padron.lineas.first(), "-- INFO DE CUIT: " + cuit + " --");
    EXPECT_TRUE(padron.lineas.contains(QStringLiteral("Nombre: PEREZ JUAN")));
    EXPECT_EQ(padron.lineas.last(), QStringLiteral("-- FIN INFO DE CUIT --"));

    // "TA" asks for a new ticket even while one is valid (AFIP may refuse it).
    const int logins = cliente.llamadas.value(QStringLiteral("loginCms"));
    const DiagnosticoFacturacion::Resultado ta = diagnostico.nuevoTicket(cuit);
    EXPECT_EQ(ta.lineas.first(), QStringLiteral("Solicitando a AFIP nueva credencial de acceso."));
    EXPECT_EQ(ta.lineas.at(2), QStringLiteral("Usando credencial almacenada."));
    EXPECT_EQ(cliente.llamadas.value(QStringLiteral("loginCms")), logins + 1);
    // Each result is checked against the ticket the session last stored, which follows the forced
    // renewal.
    for (const auto &r : {wsaa, test, wsfe, padron, ta})
        sinSecretos(r.lineas);
}

}  // namespace
