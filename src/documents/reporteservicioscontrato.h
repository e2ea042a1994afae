#pragma once

#include "documents/reportelistado.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace tenvora {

class BaseDatos;
class ListadoServiciosContrato;
struct TImpuestos;

// The printed services of one contract ("Imprimir Servicios"): a line per
// month with, for each of the kinds 1 to 8, whether the bill was presented,
// its amount and its due date, one above the other in the kind's column.
class ReporteServiciosContrato : public ReporteListado {
public:
    ReporteServiciosContrato(const ListadoServiciosContrato &servicios, EncabezadoInforme encabezado);

    // The contract's services over [desde, hasta] (yyyymm) under the office
    // header; nothing when the range holds no month.
    static std::unique_ptr<ReporteServiciosContrato> cargar(BaseDatos &db, qint64 idcontrato,
                                                            const TImpuestos &impuestos, const QString &desde,
                                                            const QString &hasta);
};

}  // namespace tenvora
