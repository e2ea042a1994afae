/*
 * Checks the end-of-contract alarms: which contracts are listed as ending soon, and how an alarm
 * is switched off and on again. ContratosProximosAVencer selects contracts ending between a given
 * day and that day plus a number of days. It leaves out rescinded contracts and those whose alarm
 * was turned off. noVolverARecordar and agregarAlarmaFinContrato turn an alarm off by adding a row
 * to alarmasfincontrato, and borrarAlarmaFinContrato turns it back on.
 */
#include "records/alarmasfincontrato.h"

#include "personasprueba.h"
#include "support/impresionqt.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

class AlarmasTest : public prueba::OficinaPersonas {
protected:
    // The expiry date doubles as the contract code, so the listed folder text shows which contract
    // it is.
    qint64 terminaEl(const QString &vencimiento, const QString &resicion = {})
    {
        return contrato({.codigo = vencimiento, .inmueble = casa, .inquilino = inquilino, .comienzo = "20230101",
                         .vencimiento = vencimiento, .resicion = resicion});
    }
    QStringList carpetas(const std::vector<ContratoProximoAVencer> &lista)
    {
        QStringList textos;
        for (const ContratoProximoAVencer &c : lista)
            textos << c.carpeta;
        return textos;
    }
    qint64 casa = 0;
    qint64 inquilino = 0;
};

TEST_F(AlarmasTest, ContratosQueTerminanEntreHoyYLosDiasDeAlarma)
{
    const qint64 duena = persona({.tipo = 1, .apellido = "Fernández", .nombre = "Marta"});
    casa = inmueble({.propietario = duena, .calle = "Gurruchaga", .numero = "1534", .piso = "3", .depto = "B"});
    inquilino = persona({.tipo = 2, .apellido = "Giménez", .nombre = "Lucas"});
    // With today as 2024-06-01 and 30 days, the window runs from 20240601 to 20240701, both ends
    // included.
    terminaEl("20240531");             // already ended
    terminaEl("20240601");             // today
    terminaEl("20240701");             // the last day of the window
    terminaEl("20240702");             // after it
    terminaEl("20240615", "20240610");  // rescinded
    // A rescission date of a single space counts as not rescinded, so this contract is listed.
    const qint64 blanco = terminaEl("20240620", " ");
    const qint64 apagada = terminaEl("20240610");
    // Turning this contract's alarm off keeps it out of the list even though it ends inside the
    // window.
    AlarmasFinContrato::agregarAlarmaFinContrato(db(), apagada);
    db().ejecutar(QStringLiteral("UPDATE contratos SET codigo_interno_2 = 'Arch 2' WHERE id = :id"), {{":id", blanco}});

    const std::vector<ContratoProximoAVencer> lista = AlarmasFinContrato::ContratosProximosAVencer(db(), QDate(2024, 6, 1), 30);
    // Results are ordered by expiry date. The folder text joins the code and the second code with
    // " / " when the second code is present.
    EXPECT_EQ(carpetas(lista), (QStringList{"20240601", "20240620 / Arch 2", "20240701"}));
    ASSERT_EQ(lista.size(), 3u);
    // The row's columns are: folder, expiry as dd/MM/yyyy, address parts joined by spaces, owner
    // and tenant as first name then surname, and the contract id.
    EXPECT_EQ(lista[1].textos(), (QStringList{"20240620 / Arch 2", "20/06/2024", "Gurruchaga 1534 3 B", "Marta Fernández",
                                              "Lucas Giménez", QString::number(blanco)}));
    // A window of 0 days lists nothing, not even the contract ending that same day.
    EXPECT_TRUE(AlarmasFinContrato::ContratosProximosAVencer(db(), QDate(2024, 6, 1), 0).empty());
}

TEST_F(AlarmasTest, NoVolverARecordarApagaCadaAlarmaUnaVez)
{
    const qint64 a = contrato();
    const qint64 b = contrato({.codigo = "2"});
    EXPECT_TRUE(AlarmasFinContrato::alarmaActiva(db(), a));
    const std::vector<ContratoProximoAVencer> listados = {{.idcontrato = a}, {.idcontrato = b}};
    // Called twice with the same contracts, it still leaves one row per contract.
    AlarmasFinContrato::noVolverARecordar(db(), listados);
    AlarmasFinContrato::noVolverARecordar(db(), listados);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM alarmasfincontrato")), 2);
    EXPECT_FALSE(AlarmasFinContrato::alarmaActiva(db(), a));
    // Deleting the row turns only that contract's alarm back on.
    AlarmasFinContrato::borrarAlarmaFinContrato(db(), a);
    EXPECT_TRUE(AlarmasFinContrato::alarmaActiva(db(), a));
    EXPECT_FALSE(AlarmasFinContrato::alarmaActiva(db(), b));
}

}  // namespace
}  // namespace tenvora
