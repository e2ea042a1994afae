#pragma once

#include "core/tablalista.h"

#include <QString>

#include <vector>

namespace tenvora {

class BaseDatos;

// The start-up list "Contratos sin próxima cuota/monto": running contracts
// with manual ranges (usa_icl 0) whose period 15 days from today (Reloj) has
// no rent range, so the office enters it before it falls due. The period
// taken is the one that contains that day.
class ContratosSinProximaCuota {
public:
    static inline const QString kTitulo = QStringLiteral("Contratos sin próxima cuota/monto");
    static inline const QString kAviso =
        QStringLiteral("Atención: \r\nHay contratos que NO tienen próxima cuota/monto definido. \r\n"
                       "Se presenta un listado para identificarlos.")
            .trimmed();
    static constexpr int kDiasAnticipacion = 15;

    static ContratosSinProximaCuota buscar(BaseDatos &db);

    bool vacia() const { return m_ids.empty(); }
    const std::vector<qint64> &ids() const { return m_ids; }
    // "Código", "Inmueble", "Inquilino", "Propietario".
    const TablaLista &tabla() const { return m_tabla; }

private:
    std::vector<qint64> m_ids;
    TablaLista m_tabla;
};

}  // namespace tenvora
