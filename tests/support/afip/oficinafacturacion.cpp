/*
 * Builds the invoicing fixture in dependency order: the issuer row and its credentials, then two
 * owners and a tenant, the property that references them, the contract on that property and one
 * paid settlement for it. Every id is kept in a member for the tests. FacturaBPrueba builds a
 * standalone voucher that needs no database.
 */
#include "support/afip/oficinafacturacion.h"

#include "invoicing/credencialesafip.h"
#include "support/afip/servidorafipprueba.h"

namespace tenvora::prueba {

OficinaFacturacion::OficinaFacturacion()
{
    idemisor = insertarEmisorPrueba(db());
    CredencialesAFIP(ruta(QStringLiteral("internal"))).instalarCredencialesEmisores(db(), false);
    propietario = persona({.tipo = 1, .apellido = QStringLiteral("Pérez"), .nombre = QStringLiteral("Ana"),
                           .cuit = QStringLiteral("27-22222222-8"), .condicionIva = QStringLiteral("Responsable Inscripto"),
                           .direccion = QStringLiteral("Mitre 10")});
    propietario2 = persona({.tipo = 1, .apellido = QStringLiteral("Gómez"), .nombre = QStringLiteral("Luis"),
                            .cuit = QStringLiteral("20333333334")});
    inquilino = persona({.tipo = 2, .apellido = QStringLiteral("Ruiz"), .nombre = QStringLiteral("Eva"),
                         .dni = QStringLiteral("12345678"), .condicionIva = QStringLiteral("Consumidor Final"),
                         .direccion = QStringLiteral("Belgrano 5")});
    // The qualified call is needed because the members inmueble and contrato hide the DatosPrueba
    // builders of the same name.
    inmueble = this->DatosPrueba::inmueble({.propietario = propietario, .calle = QStringLiteral("Av. Córdoba"),
                                            .numero = QStringLiteral("1234"), .propietario2 = propietario2});
    // This statement, like the contract one below, updates every row of its table, including the
    // one just inserted.
    db().ejecutar(QStringLiteral("UPDATE inmuebles SET idclaseinmueble = 1"));
    contrato = this->DatosPrueba::contrato({.inmueble = inmueble, .inquilino = inquilino});
    db().ejecutar(QStringLiteral("UPDATE contratos SET moneda = 'pesos'"));
    // Settles month 202403 as installment 3 with 100000 of rent, paid in full.
    liquidacion = pago(contrato, QStringLiteral("202403"), 3, "100000", "100000");
}

TComprobanteE FacturaBPrueba(const QString &condicionIva, qint64 total)
{
    TComprobanteE c;
    c.tipo = 6;
    c.puntoDeVenta = 2;
    c.fechaEmision = c.fechaVencimiento = QStringLiteral("20261214");
    c.periodoDesde = QStringLiteral("20261201");
    c.periodoHasta = QStringLiteral("20261231");
    c.emisorCUIT = CertificadosPrueba::cuitEmisor();
    c.clienteTipoDocumento = 96;
    c.clienteNroDocumento = QStringLiteral("12345678");
    c.clienteCondicionFrenteAlIVA = condicionIva;
    c.llenarImportesFacturaAB(false, Monto::desdeEntero(total));
    return c;
}

}  // namespace tenvora::prueba
