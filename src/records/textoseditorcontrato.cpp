/*
 * Builds the contract editor messages that embed values, joining fixed pieces around dates, day
 * counts, invoice types and tax conditions. Lines are mostly split with "\r"; avisoCambioIndice
 * uses "\r\n".
 */
#include "records/textoseditorcontrato.h"

namespace tenvora {

QString TextosEditorContrato::preguntaMesEntero(const QString &comienzo, const QString &vencimiento)
{
    return QStringLiteral("Advertencia!\rLas fechas de inicio (") + comienzo + QStringLiteral(") y vencimiento (") +
           vencimiento + QStringLiteral(") no coinciden con un mes entero.") + QStringLiteral("\r") +
           QStringLiteral("Para hacer una corrección seleccione SI.") + QStringLiteral("\r") +
           QStringLiteral("Para conservar estas fechas, seleccione NO.");
}

QString TextosEditorContrato::preguntaUltimoPeriodo(int dias, const QString &comienzo, const QString &vencimiento)
{
    // Chooses singular for one day; for 3 days the line reads "* El último periodo tiene sólo 3
    // días."
    const QString largo = dias == 1 ? QStringLiteral("* El último periodo tiene sólo 1 día.")
                                    : QStringLiteral("* El último periodo tiene sólo %1 días.").arg(dias);
    return QStringLiteral("Advertencia sobre fechas asignadas.\r") +
           QStringLiteral("Es posible que la fecha de vencimiento este equivocada.") + QStringLiteral("\r") + largo +
           QStringLiteral("\r\r") + QStringLiteral("Fecha de comienzo: ") + comienzo + QStringLiteral("\r") +
           QStringLiteral("Fecha de vencimiento: ") + vencimiento + QStringLiteral("\r\r") +
           QStringLiteral("Desea ver el detalle?");
}

QString TextosEditorContrato::avisoCambioIndice(bool conIndice, bool contratoExistente)
{
    const QString texto =
        conIndice ? QStringLiteral("Al usar indexación automática, sólamente debe indicar el primer valor de "
                                   "alquiler.\r\nLos precios para los siguientes periodos se calcularán de forma "
                                   "automática usando el índice seleccionado.")
                  : QStringLiteral("Si NO va usar indexación automática, puede indicar el escalonamiento de precio "
                                   "libremente.");
    // A new contract gets the explanation alone; an existing one gets a warning line and a blank
    // line before it.
    if (!contratoExistente)
        return texto;
    return QStringLiteral("Atención. Está cambiando el modo de configuración de precio sobre un contrato ya creado "
                          "previamente.\r\n\r\n") +
           texto;
}

QString TextosEditorContrato::advertenciaFacturaPropietario(const QString &factura, const QString &condicionIva)
{
    // The closing parenthesis is appended after the tax condition.
    return QStringLiteral("Atención!\rEl tipo de factura de honorarios (") + factura +
           QStringLiteral(") no se corresponde con la condición frente al IVA del propietario (") + condicionIva +
           QLatin1Char(')');
}

}  // namespace tenvora
