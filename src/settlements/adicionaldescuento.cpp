/*
 * Turns stored tipo and para numbers into display names; any value but Descuento or Propietario
 * gets the other name.
 */
#include "settlements/adicionaldescuento.h"

namespace tenvora {

QString NombreTipoAdicionalDescuento(int tipo)
{
    return tipo == TAdicionalDescuento::Descuento ? QStringLiteral("Descuento") : QStringLiteral("Adicional");
}

QString NombreParaAdicionalDescuento(int para)
{
    return para == TAdicionalDescuento::Propietario ? QStringLiteral("Propietario") : QStringLiteral("Inquilino");
}

}  // namespace tenvora
