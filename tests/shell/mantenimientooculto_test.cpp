/*
 * Tests the hidden maintenance screen's text builders and database queries. They are pure
 * functions that take plain data, a database or the data module and return the exact strings the
 * screen shows. The connection text is built from a filled DatosConexion. The unassigned-records
 * report and the next receipt number read a real current-schema office opened through
 * OficinaShell.
 */
#include "shell/mantenimientooculto.h"

#include "shell/oficinashell.h"

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaShell;

namespace {

// Pins the whole connection text character for character, so any change to labels or separators
// fails here.
TEST(MantenimientoOculto, TextoDeConexionConSusPiezasEnOrden)
{
    MantenimientoOculto::DatosConexion d;
    d.sistemaOperativo = QStringLiteral("Debian GNU/Linux 12");
    d.tipoDisco = QStringLiteral("disco fijo");
    d.path_tenvora = QStringLiteral("/o/");
    d.path_base = QStringLiteral("/o/tenvora.db");
    d.path_logo = QStringLiteral("/o/logo_membrete.bmp");
    d.numeroRecibo = QStringLiteral("17");
    d.versionSQLite = QStringLiteral("3.40.1");
    // The separators are not uniform: the tenvora path follows "\r\n", but the base and logo paths
    // follow a lone "\r". The test keeps that exact output.
    EXPECT_EQ(MantenimientoOculto::textoConexion(d),
              "****  Conexion LOCAL\r\n\r\n"
              "* OS: Debian GNU/Linux 12\r\n"
              "* Tipo de disco: disco fijo\r\n\r\n"
              "* Path tenvora: \r\n/o/\r\n\r\n"
              "* Path base: \r/o/tenvora.db\r\n\r\n"
              "* Path logo: \r/o/logo_membrete.bmp\r\n\r\n"
              "* Nro. Recibo: 17\r\n\r\n"
              "SQLite Server Ver: 3.40.1\r\n");
}

// Each flag maps to one of two fixed labels, with no other wording.
TEST(MantenimientoOculto, TextosDeIntegridadYSaldos)
{
    EXPECT_EQ(MantenimientoOculto::textoChequeoIntegridad(true), "Chequeo de integridad: OK");
    EXPECT_EQ(MantenimientoOculto::textoChequeoIntegridad(false), "Chequeo de integridad: ERROR");
    EXPECT_EQ(MantenimientoOculto::textoSaldos(true), "Saldos Activados");
    EXPECT_EQ(MantenimientoOculto::textoSaldos(false), "Saldos Desactivados");
}

// Each seeded person or property is linked in exactly one way, so only record 3 of each kind
// should stay unassigned.
TEST(MantenimientoOculto, InformeDeRegistrosSinAsignar)
{
    OficinaShell o;
    BaseDatos &db = o.db();
    // Owners 1 (has property 1), 2 (second owner of property 2), 3 (none);
    // tenants 4 (contract), 5 (second tenant), 6 (none); guarantors 7 (slot 3), 8 (none).
    db.ejecutar(QStringLiteral(
        "INSERT INTO personas (id, idtipopersona, nombre, apellido, dni) VALUES "
        "(1, 1, 'Ana', 'Paz', '11'), (2, 1, 'Luis', 'Ros', '12'), (3, 1, 'Eva', 'Sol', '13'), "
        "(4, 2, 'Juan', 'Gil', '14'), (5, 2, 'Rita', 'Mar', '15'), (6, 2, 'Pablo', 'Rey', '16'), "
        "(7, 3, 'Olga', 'Luz', '17'), (8, 3, 'Tito', 'Paz', NULL)"));
    // Property 3 belongs to owner 1, but no contract points at it, so it is the only unassigned
    // property.
    db.ejecutar(QStringLiteral(
        "INSERT INTO inmuebles (id, idpropietario, idpropietario2, calle, numero, piso, depto) VALUES "
        "(1, 1, 0, 'Corrientes', '1234', '2', 'B'), (2, 1, 2, 'Sarmiento', '50', '', ''), "
        "(3, 1, 0, 'Florida', '10', '1', 'A')"));
    // Contract 2 holds NULLs in the tenant and guarantor slots. They must neither match anyone nor
    // break the queries. Zero slots must not match either.
    db.ejecutar(QStringLiteral(
        "INSERT INTO contratos (id, idinmueble, idinquilino, idinquilino2, idgarante1, idgarante2, idgarante3) "
        "VALUES (1, 1, 4, 5, 0, 0, 7), (2, 2, NULL, 0, NULL, NULL, NULL)"));

    // The report lists four sections in a fixed order. Each section has a heading with its count,
    // a rule of 60 dashes and one line per record.
    const QString informe = MantenimientoOculto::informeRegistrosSinAsignar(db);
    const QString guiones = QString(60, QLatin1Char('-'));
    // Sections are separated by a blank line, and the last one ends with a single "\n". Guarantor
    // 8 has a NULL dni, which shows as nothing after the final " - ".
    EXPECT_EQ(informe, QStringLiteral("Inmuebles sin asignar (1) : \n%1\n3 - Florida - 10 - 1 - A\n\n"
                                      "Propietarios sin asignar (1) : \n%1\n3 - Eva - Sol - 13\n\n"
                                      "Inquilinos sin asignar (1) : \n%1\n6 - Pablo - Rey - 16\n\n"
                                      "Garantes sin asignar (1) : \n%1\n8 - Tito - Paz - \n")
                           .arg(guiones));
}

// The next receipt number is the stored configuracion.recibo_numero returned as text, not that
// value plus one.
TEST(MantenimientoOculto, ProximoNumeroDeRecibo)
{
    OficinaShell o;
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET recibo_numero = 58"));
    EXPECT_EQ(MantenimientoOculto::proximoNumeroRecibo(o.modulo), "58");
}

}  // namespace
