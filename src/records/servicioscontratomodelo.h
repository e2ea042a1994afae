#pragma once

#include "core/impuestos.h"
#include "records/tasacontrato.h"

#include <array>

namespace tenvora {

class BaseDatos;

// The ten services of a contract while the contract editor is open (tab
// " Servicios / Impuestos "): every kind has one, an empty one with state 0
// when the contract has none. Saving rewrites the contract's rows as a whole,
// and only when a service was touched.
class ServiciosContratoModelo {
public:
    explicit ServiciosContratoModelo(TImpuestos impuestos);

    // The services stored for the contract; clears the touched mark.
    void cargar(BaseDatos &db, qint64 idcontrato);

    const TImpuestos &impuestos() const { return m_impuestos; }
    QString nombre(int idtipotasa) const;
    bool visible(int idtipotasa) const;
    // Kinds 1..10.
    const TTasaContrato &tasa(int idtipotasa) const;
    void fijarTasa(int idtipotasa, TTasaContrato tasa);  // marks the services touched
    std::vector<TTasaContrato> tasas() const;

    bool modificado() const { return m_modificado; }

    // Writes the services of the contract (a new contract gives its id here)
    // when they were touched, in the caller's transaction or one of its own;
    // returns whether it wrote. The touched mark stays: when the caller's
    // transaction rolls back, the next save writes them again.
    bool guardar(BaseDatos &db, qint64 idcontrato);

    static QString textoAyuda();

private:
    TTasaContrato &slot(int idtipotasa);

    TImpuestos m_impuestos;
    std::array<TTasaContrato, TImpuestos::kCantidad> m_tasas;
    bool m_modificado = false;
};

}  // namespace tenvora
