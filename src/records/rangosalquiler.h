#pragma once

#include "core/monto.h"
#include "core/tablalista.h"
#include "records/codigoscontrato.h"
#include "records/montoalquiler.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tenvora {

class Avisador;
class BaseDatos;
class TContrato;

// The rent ranges of the contract being edited, contiguous from instalment
// 1: added at the end, changed in their amounts only, removed from the end.
// With an index only the first range is entered by hand; the index gives
// the later prices.
class RangosAlquiler {
public:
    RangosAlquiler() = default;
    RangosAlquiler(std::vector<TMontoAlquiler> rangos, bool indexados);

    const std::vector<TMontoAlquiler> &lista() const { return m_rangos; }
    bool vacio() const { return m_rangos.empty(); }
    // The instalment a new range starts at.
    int desdeNuevo() const;
    void fijarIndexados(bool indexados) { m_indexados = indexados; }
    bool puedeAgregar() const { return !m_indexados || m_rangos.empty(); }
    // False unless it starts at desdeNuevo() and is not empty.
    bool agregar(const TMontoAlquiler &rango);
    // New amounts for a range; its instalments stay.
    bool modificar(int fila, const TMontoAlquiler &montos);
    // "-": asks, then drops the last range. True when dropped.
    bool quitarUltimo(Avisador &avisador);

    // The list "Inicio", "Fin", "Monto Alquiler", "Descuento Alquiler",
    // "Monto Final", "Honorarios": amounts after the currency symbol, the
    // fee empty without a fee amount.
    TablaLista filas(const QString &simbolo, const std::optional<Monto> &montoAdmin, TipoMontoAdmin tipoMontoAdmin,
                     TipoFactura tipoFactura) const;

    // Writes the ranges as the contract's rent schedule and renumbers its
    // settlements from its stored start, in the caller's transaction.
    void guardar(BaseDatos &db, qint64 idcontrato) const;
    // After a save whose last period is 1 to 3 days long, asks whether to see
    // the period list; true for "Yes".
    static bool preguntarUltimoPeriodo(const TContrato &guardado, Avisador &avisador);

private:
    std::vector<TMontoAlquiler> m_rangos;
    bool m_indexados = false;
};

}  // namespace tenvora
