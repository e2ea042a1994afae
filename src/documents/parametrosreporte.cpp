/*
 * Fixed display texts for the reports' range window and the invoice letter printed in reports;
 * each list is built once and returned by reference.
 */
#include "documents/parametrosreporte.h"

namespace tenvora {

const QStringList &TextosOrdenReporte()
{
    // Index 0 is empty for OrdenReporte::Ninguno, so an OrdenReporte cast to int indexes its own
    // text.
    static const QStringList textos = {QString(),
                                       QStringLiteral("Carpeta"),
                                       QStringLiteral("Código Interno"),
                                       QStringLiteral("Dirección Inmueble"),
                                       QStringLiteral("Nombre Inquilino"),
                                       QStringLiteral("Nombre Propietario")};
    return textos;
}

const QStringList &TextosTipoFactura()
{
    static const QStringList textos = {QStringLiteral("Sin factura"), QStringLiteral("Factura A"),
                                       QStringLiteral("Factura B"), QStringLiteral("Factura C")};
    return textos;
}

QString LetraTipoFactura(TipoFactura tipo)
{
    // With no default case, Ninguna and any value outside the enum reach the empty result below.
    switch (tipo) {
    case TipoFactura::A:
        return QStringLiteral("A");
    case TipoFactura::B:
        return QStringLiteral("B");
    case TipoFactura::C:
        return QStringLiteral("C");
    case TipoFactura::Ninguna:
        break;
    }
    return {};
}

}  // namespace tenvora
