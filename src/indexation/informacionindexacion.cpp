/*
 * Holds the four explanations the start-up window offers, one for each way of updating a rent:
 * IPC, Casa Propia, ICL and manual, in that display order. The list is built once, on the first
 * call, as a function-local static, and the same reference is returned afterwards, so callers may
 * keep it.
 */
#include "indexation/informacionindexacion.h"

namespace tenvora {

const std::vector<InformacionIndexacion::Opcion> &InformacionIndexacion::opciones()
{
    // Each entry pairs the option's title with the text its "+ Info" button shows; the line breaks
    // are "\r\n", as Opcion expects. The texts are only shown, and no calculation reads them.
    static const std::vector<Opcion> lista = {
        {QStringLiteral("> Índice IPC - Precios al Consumidor"),
         QStringLiteral("El IPC es la variación mensual de los precios al consumidor, en porcentaje.\r\n"
                        "El alquiler de cada periodo se actualiza por la variación acumulada de los meses anteriores, "
                        "con un mes de atraso.\r\n"
                        "Por ejemplo si el periodo es de 3 meses y va de Abril a Junio, el precio para Julio usará los "
                        "índices comprendidos entre Marzo y Mayo.")},
        {QStringLiteral("> Índice CP - Coeficiente Casa Propia"),
         QStringLiteral("El coeficiente Casa Propia se publica mes a mes.\r\n"
                        "El alquiler de cada periodo se actualiza multiplicando el monto anterior por los coeficientes "
                        "de los meses transcurridos.\r\n"
                        "Por ejemplo si el periodo va de Abril a Septiembre, se toman los coeficientes de \"Casa "
                        "Propia\" de Mayo a Octubre.")},
        {QStringLiteral("> Índice ICL - Precios Al Consumidor"),
         QStringLiteral("El ICL (Índice para Contratos de Locación) tiene un valor por día.\r\n"
                        "Cada actualización se mide desde el comienzo del contrato y su monto inicial, con el índice "
                        "del día anterior a la actualización.\r\n"
                        "Cómo se realiza el cálculo?\r\n"
                        "(ICL Actualización / ICL inicial) * (Monto Inicial) = [Valor Calculado]")},
        {QStringLiteral("> No Usar Indice - Todo Manual"),
         QStringLiteral("Los montos de cada periodo se cargan a mano en el contrato.\r\n"
                        "Al iniciar, el sistema avisa qué contratos no tienen definido el monto de su próximo "
                        "periodo.")},
    };
    // Returned by reference; the vector lives until the program ends.
    return lista;
}

}  // namespace tenvora
