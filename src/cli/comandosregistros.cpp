/*
 * Registers periodos, which loads one contract and lists its periods as JSON with each one's due
 * date, rent and fees. Conversion errors raised while loading or listing become a refusal naming
 * the contract.
 */
#include "cli/tenvoracli.h"

#include "cli/enlaoficina.h"
#include "core/errorconversion.h"
#include "records/cargacontratos.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tenvora {

namespace {

QJsonArray periodosDelContrato(const TContrato &contrato)
{
    QJsonArray periodos;
    for (const TPeriodo &p : contrato.periodos) {
        // Each period's vencimiento is computed from the period and the whole contract; alquiler
        // and honorarios are looked up by the period's cuota.
        periodos.append(QJsonObject{
            {QStringLiteral("cuota"), p.cuota},
            {QStringLiteral("periodo"), p.periodo},
            {QStringLiteral("fechaInicio"), p.fechaInicio},
            {QStringLiteral("fechaFin"), p.fechaFin},
            {QStringLiteral("vigente"), p.vigente},
            {QStringLiteral("vencimiento"), FechaVencimientoPeriodoContrato(p.periodo, contrato)},
            {QStringLiteral("alquiler"), contrato.GetMontoAlquiler(p.cuota)},
            {QStringLiteral("honorarios"), contrato.GetMontoHonorarios(p.cuota).aDouble()},
        });
    }
    return periodos;
}

}  // namespace

void registrarComandosRegistros(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("periodos"), QStringLiteral("periodos <idcontrato>"), [](QStringList argumentos) {
        if (argumentos.size() != 1)
            throw ErrorUso(QStringLiteral("periodos necesita el número de contrato."));
        // idContrato parses the argument before the office is opened.
        const qint64 idcontrato = idContrato(argumentos.first());
        return enLaOficina([idcontrato](BaseDatos &db) {
            // The try also covers periodosDelContrato, so a bad date met while computing a due
            // date is reported the same way as one met while loading.
            try {
                const std::optional<TContrato> contrato = obtenerContrato(db, idcontrato);
                if (!contrato)
                    throw ErrorRechazo(QStringLiteral("No existe el contrato %1.").arg(idcontrato));
                return periodosDelContrato(*contrato);
            } catch (const ErrorConversion &e) {
                throw ErrorRechazo(
                    QStringLiteral("El contrato %1 tiene fechas inválidas: %2").arg(idcontrato).arg(e.mensaje()));
            }
        });
    });
}

}  // namespace tenvora
