#pragma once

#include "core/idvalor.h"
#include "core/monto.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace tenvora {

class BaseDatos;

// One recurring tax/service of a contract: the calendar months in which a
// bill is expected, the state new bills start in and an optional fixed
// amount added to the tenant's settlement of those months (and, when the
// office pays it, also discounted from the owner). Stored as one row of
// servicios_contrato per month.
class TTasaContrato {
public:
    qint64 id = 0;
    qint64 idcontrato = 0;
    qint32 idtipotasa = 0;
    std::vector<TIdValor> meses;  // id 1..12, valor the month's name
    double monto = 0;             // 0: no fixed amount
    QString detalle;
    qint32 estado = 0;
    bool aplicarDescuentoPropietario = false;

    Monto importe() const;
    QList<int> numerosMeses() const;
    void fijarMeses(const QList<int> &numeros);  // kept in calendar order, once each
    bool tieneMes(int mes) const;
    // The month names joined by ", ", as the contract editor shows them.
    QString textoMeses() const;
};

// The contract's services ordered by kind and month; consecutive rows of one
// kind become one TTasaContrato whose values come from its first row.
std::vector<TTasaContrato> ObtenerTasasContrato(BaseDatos &db, qint64 idcontrato);
// Only the rows of calendar month `mes` (1 to 12), and with conMontoFijo only
// those with an amount above 0.
std::vector<TTasaContrato> ObtenerTasasContrato(BaseDatos &db, qint64 idcontrato, int mes, bool conMontoFijo);

// The automatic extra charge to the tenant for calendar month `mes`: the sum
// of the month's fixed amounts above 0.
Monto ObtenerTotalAdicionalesInquilinoPorTasasFijas(BaseDatos &db, qint64 idcontrato, int mes);
// The automatic discount to the owner: the same sum over the services the
// office pays (aplicar_descuento_propietario).
Monto ObtenerTotalDescuentosPropietarioPorTasasFijas(BaseDatos &db, qint64 idcontrato, int mes);

// Replaces the contract's services as a whole, in one transaction (joining
// the caller's): every row of the contract is deleted and one row per month
// of each service is written, kinds in ascending order. A failure leaves
// the previous rows as they were.
void GuardarTasasContrato(BaseDatos &db, qint64 idcontrato, const std::vector<TTasaContrato> &tasas);

// The bills of a settlement from the contract's services of calendar month
// `mes`: one tasas row per service in a tracked state (not 0), with its
// amount, its detail as the note (as it is), its state and no due date.
// Returns the number of bills written.
int CopiarServiciosALiquidacion(BaseDatos &db, qint64 idcontrato, qint64 idliquidacion, int mes);

}  // namespace tenvora
