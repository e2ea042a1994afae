/*
 * Holds one TTasaContrato per service kind, with kind n at index n-1. cargar resets every slot to
 * an empty one for the contract and then lays the stored rows over them. fijarTasa replaces a slot
 * and sets the touched mark. guardar checks that mark before rewriting all slots together.
 */
#include "records/servicioscontratomodelo.h"

#include "records/tasa.h"

namespace tenvora {

ServiciosContratoModelo::ServiciosContratoModelo(TImpuestos impuestos) : m_impuestos(std::move(impuestos))
{
    // Before any cargar, each slot already carries its kind, so tasas() always returns one entry
    // per kind.
    for (int n = 1; n <= TImpuestos::kCantidad; ++n)
        slot(n).idtipotasa = n;
}

void ServiciosContratoModelo::cargar(BaseDatos &db, qint64 idcontrato)
{
    for (int n = 1; n <= TImpuestos::kCantidad; ++n) {
        TTasaContrato vacia;
        vacia.idcontrato = idcontrato;
        vacia.idtipotasa = n;
        slot(n) = vacia;
    }
    for (TTasaContrato &t : ObtenerTasasContrato(db, idcontrato)) {
        // Stored rows whose kind is outside 1..kCantidad are skipped rather than stored.
        if (t.idtipotasa >= 1 && t.idtipotasa <= TImpuestos::kCantidad)
            slot(t.idtipotasa) = std::move(t);
    }
    m_modificado = false;
}

QString ServiciosContratoModelo::nombre(int idtipotasa) const
{
    return GetNombreTasa(m_impuestos, idtipotasa);
}

bool ServiciosContratoModelo::visible(int idtipotasa) const
{
    return idtipotasa >= 1 && idtipotasa <= TImpuestos::kCantidad && m_impuestos.impuestoVisible(idtipotasa);
}

const TTasaContrato &ServiciosContratoModelo::tasa(int idtipotasa) const
{
    // at() throws std::out_of_range for a kind outside 1..kCantidad instead of reading past the
    // array.
    return m_tasas.at(static_cast<size_t>(idtipotasa - 1));
}

TTasaContrato &ServiciosContratoModelo::slot(int idtipotasa)
{
    return m_tasas.at(static_cast<size_t>(idtipotasa - 1));
}

void ServiciosContratoModelo::fijarTasa(int idtipotasa, TTasaContrato tasa)
{
    // The slot's kind overrides whatever kind the incoming tasa carries.
    tasa.idtipotasa = idtipotasa;
    slot(idtipotasa) = std::move(tasa);
    m_modificado = true;
}

std::vector<TTasaContrato> ServiciosContratoModelo::tasas() const
{
    return {m_tasas.begin(), m_tasas.end()};
}

bool ServiciosContratoModelo::guardar(BaseDatos &db, qint64 idcontrato)
{
    if (!m_modificado)
        return false;
    GuardarTasasContrato(db, idcontrato, tasas());
    // After the write every slot takes the id, so the services of a new contract carry it from
    // then on.
    for (TTasaContrato &t : m_tasas)
        t.idcontrato = idcontrato;
    return true;
}

QString ServiciosContratoModelo::textoAyuda()
{
    return QStringLiteral("Seleccionar para cada servicio, los meses donde el inquilino debe pagar la factura y presentar "
                          "el comprobante de pago. \rDe esta forma, cuando cree nuevas liquidaciones, los servicios se "
                          "habilitarán automaticamente según el mes seleccionado.");
}

}  // namespace tenvora
