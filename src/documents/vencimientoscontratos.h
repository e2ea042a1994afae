#pragma once

#include "documents/reportelistado.h"

#include <QString>

#include <memory>
#include <vector>

namespace tenvora {

class BaseDatos;

// One contract of "Próximos Vencimientos".
struct ContratoPorVencer {
    qint64 idcontrato = 0;
    QString codigo_interno;
    QString fecha_vencimiento;  // yyyymmdd
    QString inmueble;           // street, number, floor and unit
    QString inquilino;          // "Nombre Apellido"
    QString telefono_inquilino;
    QString propietario;
    QString telefono_propietario;
};

// The contracts that end between two days, both included, leaving out the
// rescinded ones; by end date (then folder and contract).
class VencimientosContratos {
public:
    // desde, hasta: yyyymmdd.
    static VencimientosContratos cargar(BaseDatos &db, const QString &desde, const QString &hasta);

    const std::vector<ContratoPorVencer> &contratos() const { return m_contratos; }
    bool vacio() const { return m_contratos.empty(); }

    static inline const QString kTitulo = QStringLiteral("Contratos Proximos a Vencer");
    static inline const QString kSinContratos =
        QStringLiteral("No hay contratos que tengas su vencimiento entre las fechas indicadas.");

    std::unique_ptr<ReporteListado> informe(EncabezadoInforme encabezado) const;
    TablaLista tabla() const;

private:
    std::vector<ContratoPorVencer> m_contratos;
};

}  // namespace tenvora
