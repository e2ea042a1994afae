#pragma once

#include "core/impuestos.h"
#include "records/tasa.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tenvora {

class BaseDatos;

// The services printout of one contract ("Imprimir Servicios"): for every
// month of the contract's settlements in [desde, hasta] (yyyymm), the bill of
// each of the kinds 1 to 8: presented or not, amount and due date.
class ListadoServiciosContrato {
public:
    static constexpr int kTasasImpresas = 8;
    static inline const QString kSinDatos = QStringLiteral("No hay datos para las fechas seleccionadas");

    struct Mes {
        QString periodo;  // yyyymm
        // Kind n at n - 1; empty when the month has no tracked bill of it.
        std::array<std::optional<TTasa>, kTasasImpresas> tasas;
    };

    ListadoServiciosContrato(qint64 idcontrato, QString desde, QString hasta);

    void cargar(BaseDatos &db, const TImpuestos &impuestos);

    const std::vector<Mes> &meses() const { return m_meses; }
    bool vacio() const { return m_meses.empty(); }
    QString titulo() const { return QStringLiteral("Listado de impuestos y servicios:"); }
    // The property's address: street, number, floor and unit.
    const QString &direccion() const { return m_direccion; }
    const QString &simboloMoneda() const { return m_simbolo; }
    // Names of the kinds 1 to 8, the column headings.
    const QStringList &nombresTasas() const { return m_nombres; }

    // The three texts of one bill: "SI"/"NO", "symbol amount", due date.
    struct Celda {
        QString presentado;
        QString monto;
        QString vencimiento;
    };
    Celda celda(const Mes &mes, int idtipotasa) const;

private:
    qint64 m_idcontrato;
    QString m_desde;
    QString m_hasta;
    QString m_direccion;
    QString m_simbolo;
    QStringList m_nombres;
    std::vector<Mes> m_meses;
};

}  // namespace tenvora
