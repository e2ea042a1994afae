#pragma once

#include "documents/reportelistado.h"

#include <QString>

#include <memory>
#include <vector>

namespace tenvora {

class BaseDatos;

// One contract of "Imprimir Listado Contratos".
struct ContratoListado {
    qint64 id = 0;
    QString carpeta;               // codigo_interno
    QString codigoInterno;         // codigo_interno_2
    QString inmueble;              // street, number, floor and unit
    QString carpetaCodigoInterno;  // "12 / B-4", or the folder alone
    QString inquilino;             // "Apellido, Nombre", " y " the second tenant's
    QString telInquilino;
    QString propietario;  // the property's owners, the same way
    QString telPropietario;
    QString comision;  // "5 %" for a percentage, "$ 1500" for a fixed fee
    QString diaVencimientoPago;
    QString fechaComienzo;     // dd/mm/yyyy
    QString fechaVencimiento;  // dd/mm/yyyy
};

// The contracts the contract list shows, in its on-screen order.
class ListadoContratos {
public:
    // ids: the listed contracts in list order. An empty list reads nothing.
    // A contract missing its property, tenant or owner is left out.
    static ListadoContratos cargar(BaseDatos &db, const std::vector<qint64> &ids);

    const std::vector<ContratoListado> &contratos() const { return m_contratos; }
    bool vacio() const { return m_contratos.empty(); }
    static inline const QString kTitulo = QStringLiteral("Listado de: Contratos");

    std::unique_ptr<ReporteListado> informe(EncabezadoInforme encabezado) const;
    TablaLista tabla() const;

private:
    std::vector<ContratoListado> m_contratos;
};

}  // namespace tenvora
