#pragma once

#include "core/moneda.h"
#include "records/codigoscontrato.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tenvora {

// The choices of "Orden:" in the reports' range window, in list order.
enum class OrdenReporte { Ninguno, Carpeta, CodigoInterno, DireccionInmueble, NombreInquilino, NombrePropietario };

// What the range window hands a settlement report: the period range and,
// when the window shows them, the filters and the order.
struct ParametrosReporte {
    QString fechainicio;  // yyyymm
    QString fechafin;     // yyyymm
    QList<qint64> lista_idinmuebles;                  // empty: every property
    qint64 idpropietario = 0;                         // 0: every owner
    QList<TipoFactura> indicesFacturasSeleccionadas;  // empty: every invoice type
    OrdenReporte ordenCampo = OrdenReporte::Ninguno;
    bool descendente = false;  // "Descendente"; "Ascendente" otherwise
    // The currency chosen in "Seleccionar Moneda": only its contracts are
    // listed. Empty when the contracts use one currency (no filter).
    std::optional<TMoneda> moneda;
};

// "", "Carpeta", "Código Interno", "Dirección Inmueble", "Nombre Inquilino",
// "Nombre Propietario", in the order of OrdenReporte.
const QStringList &TextosOrdenReporte();
// "Sin factura", "Factura A", "Factura B", "Factura C": codes 0 to 3.
const QStringList &TextosTipoFactura();
// The letter a report prints in "Fac.": empty for no invoice or an unknown code.
QString LetraTipoFactura(TipoFactura tipo);

}  // namespace tenvora
