#pragma once

#include "core/monto.h"
#include "core/tablalista.h"
#include "documents/informebandas.h"
#include "documents/parametrosreporte.h"
#include "settlements/divisionhonorarios.h"
#include "settlements/proyeccionliquidaciones.h"

#include <QString>

#include <memory>
#include <vector>

namespace tenvora {

class BaseDatos;

// The accrued-rent reports of "Impresiones / Reportes": every month of the
// range, the months still owed, the months with some collection, and the
// collected months not yet paid to the owner.
enum class TipoReporteAlquileres { Todos, Adeudados, Cobrados, PendientesPropietario };

// One contract and month of a report. The month's amounts are those of its
// first settlement (smallest id); monto_pagado sums the month's rows.
struct FilaReporteAlquileres {
    qint64 idcontrato = 0;
    double numeroCarpeta = 0;  // codigo_interno read as a number, as the default order takes it
    QString codigo_interno;
    QString codigo_interno_2;
    QString nombre_inquilino;  // "Apellido, Nombre", first 32 characters
    QString telefono_inquilino;
    QString nombre_propietario;
    QString telefono_propietario;
    QString cuit_propietario;
    QString direccionCompleta;  // street, number, floor and unit
    QString mes_pago;
    qint32 cuota = 0;
    Monto monto_alquiler;
    Monto punitorios;
    Monto adicionales;
    Monto descuentos;
    Monto adicionales_propietario;
    Monto descuentos_propietario;
    TipoFactura tipo_factura_honorarios = TipoFactura::Ninguna;
    Monto monto_total;   // rent + interest + extras - discounts, to cents
    Monto monto_pagado;  // to cents
    Monto monto_debe;
    Monto neto;
    Monto impuesto;
    Monto comision;
    Monto liquidacion_propietario;

    // The address as the result set has it: its first 32 characters.
    QString direccion() const;
    // "(100000 + 2500 + 3500 - 0)": rent, interest, extras, discounts.
    QString desglose() const;
    // "(" total - commission " + " owner extras " - " owner deductions ")".
    QString desglose_propietario() const;
    // A month with interest, an extra or a discount prints its desglose.
    bool conDesglose() const;
    bool conDesglosePropietario() const;
};

struct TotalesReporteAlquileres {
    Monto total;
    Monto pagado;
    Monto debe;
    Monto neto;
    Monto iva;
    Monto honorarios;
    Monto liquidacionPropietario;
};

// The commission split of each report by the month's invoice type: that of
// the cash book, except "Cobrados", which also takes the tax apart for an
// invoice B, rounds a commission without invoice to a whole number and
// leaves one of invoice C as it is.
DivisionHonorarios DividirHonorariosReporte(TipoReporteAlquileres tipo, TipoFactura factura, Monto honorarios);

class ReporteAlquileres {
public:
    // Builds the report of the parameters' range, filters and order. "Todos"
    // and "Adeudados" first project the unsettled months into the working
    // table liquidaciones_temporal (progress reports on it), which is dropped
    // again before returning. Raises ErrorConversion with its message for a
    // range that ends before it starts or that the projection refuses, and
    // ErrorSql when a statement fails.
    static ReporteAlquileres generar(BaseDatos &db, TipoReporteAlquileres tipo, const ParametrosReporte &parametros,
                                     const ProgresoProyeccion &progreso = {});

    TipoReporteAlquileres tipo() const { return m_tipo; }
    const std::vector<FilaReporteAlquileres> &filas() const { return m_filas; }
    bool vacio() const { return m_filas.empty(); }
    TotalesReporteAlquileres totales() const;
    // "Alquileres devengados - Todos (Ene/2024 - Dic/2024)".
    QString titulo() const;
    QString simbolo() const { return m_simbolo; }
    // What the user is told instead of an empty preview.
    QString mensajeSinResultados() const { return MensajeSinResultados(m_tipo); }
    static QString MensajeSinResultados(TipoReporteAlquileres tipo);

    // The printed report; it reads this report, which must outlive it.
    std::unique_ptr<InformeBandas> informe(EncabezadoInforme encabezado) const;
    // The rows and the totals line for a spreadsheet, amounts as numbers.
    TablaLista tabla() const;

private:
    ReporteAlquileres(TipoReporteAlquileres tipo, ParametrosReporte parametros, QString simbolo);
    void leer(BaseDatos &db, const QString &tabla);
    void ordenar();

    TipoReporteAlquileres m_tipo;
    ParametrosReporte m_parametros;
    QString m_simbolo;
    std::vector<FilaReporteAlquileres> m_filas;
};

}  // namespace tenvora
