#pragma once

#include "core/monto.h"
#include "invoicing/comprobantee.h"

#include <QList>
#include <QString>

namespace tenvora {

class TEmisorComprobanteE;

// The three vouchers a settlement can give.
enum class OperacionFE {
    Intermediario,  // rent collected on behalf of the owners: point of sale 2, exempt, RG 4004 data
    Directo,        // rent invoiced by the office itself: point of sale 1, exempt
    Honorarios,     // the office's commission to the owner: point of sale 1, taxed
};

// Who the voucher is made out to, as the person's record holds it.
struct ReceptorFE {
    QString nombre;
    QString apellido;
    QString direccion;
    QString condicionIVA;
    QString cuit;
    QString dni;
};

// An owner as the RG 4004 optional data name it.
struct PropietarioFE {
    QString nombre;
    QString apellido;
    QString cuit;
    QString nombreCompleto() const { return (nombre + QLatin1Char(' ') + apellido).trimmed(); }
};

struct DatosFacturacion {
    OperacionFE operacion = OperacionFE::Intermediario;
    const TEmisorComprobanteE *emisor = nullptr;
    ReceptorFE receptor;
    Monto importe;
    QString fecha;          // today, yyyymmdd: issue and due date
    QString monedaContrato; // "pesos" or "dolares"
    double cotizacion = 1;  // AFIP's rate for dollars
};

// Point of sale 1 or 2 of the issuer and the kind of voucher it issues.
bool esFacturacionDirecta(OperacionFE operacion);
bool esExento(OperacionFE operacion);

// The voucher as the settlement gives it, before its number: point of sale,
// receiver's document (CUIT, or DNI for a "Consumidor Final" without CUIT),
// type and letter, amounts by the letter's rule, dates and currency.
//
// An issuer that is not "Responsable Inscripto" issues C (11, or 15 from a
// "Recibo" point of sale). A "Responsable Inscripto" issues A (1 or 4)
// invoicing directly a "Responsable Inscripto", or, from 1 July 2021, a
// monotributista; B (6 or 9) in every other case.
TComprobanteE prepararCampos(const DatosFacturacion &datos);

// Adds "17" = "1" and, per owner with a name, "1801" (CUIT digits) and
// "1802" (name); owner 2 and the rest of the property's owners only when
// they have a CUIT too. Returns the owners text of the printout
// ("CUIT 20123456786 - Ana Pérez, ").
QString AgregarOpcionales4004(TComprobanteE &comprobante, const PropietarioFE &propietario1,
                              const PropietarioFE &propietario2, const QList<PropietarioFE> &otros);

// The printout's additional data for the intermediary regime.
QString textoAdicional4004(const QString &locadores);

}  // namespace tenvora
