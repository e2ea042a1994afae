#pragma once

#include "core/tablalista.h"

#include <QString>

#include <memory>

namespace tenvora {

class Avisador;
class BaseDatos;
class InformeBandas;
class ListadoTabular;
class SaldoContrato;

// A list about one property's contract as the windows show it, printed as a
// sheet and exported as CSV: "Detalle Periodos Alquiler" and the balance
// detail. The sheet is the list's columns at their printed widths, under the
// office header with the title, "Dirección del Inmueble: " and the address.
class PlanillaInmueble {
public:
    // A contract's periods (DetallePeriodosAlquiler), printed as "Listado
    // desglosado de cuotas mensuales".
    static PlanillaInmueble periodosAlquiler(TablaLista periodos, QString direccion);
    // The months a balance counts, printed as "Detalle de periodos y saldo"
    // with the balance as the total of the last column.
    static PlanillaInmueble detalleSaldo(const SaldoContrato &saldo, const QString &simboloMoneda, QString direccion);

    PlanillaInmueble(PlanillaInmueble &&) noexcept;
    ~PlanillaInmueble();

    const TablaLista &lista() const { return m_lista; }
    const QString &titulo() const { return m_titulo; }
    // The printed sheet, within the workstation's print margins (10 mm when
    // not set). The planilla must outlive it.
    std::unique_ptr<InformeBandas> informe(BaseDatos &db) const;
    // Writes the list; on failure says the file could not be written.
    bool exportar(const QString &archivo, Avisador &avisador) const;

private:
    PlanillaInmueble(TablaLista lista, QString titulo, QString direccion, std::unique_ptr<ListadoTabular> listado);

    TablaLista m_lista;
    QString m_titulo;
    QString m_direccion;
    std::unique_ptr<ListadoTabular> m_listado;
};

}  // namespace tenvora
