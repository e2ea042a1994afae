#pragma once

#include "core/configuracionlocal.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tenvora {

// The state of a tax/service bill, shared by a contract's recurring services
// (the state new bills start in) and the bills of a settlement.
//   0 not tracked that month, 1 the tenant owes the paid bill, 2 presented by
//   the tenant, 3 presented and the office issued its voucher, 4 handed to
//   the owner.
class EstadoTasa {
public:
    static constexpr int Deshabilitado = 0;
    static constexpr int DebePresentar = 1;
    static constexpr int Presentado = 2;
    static constexpr int PresentadoComprobanteEmitido = 3;
    static constexpr int Entregado = 4;

    static bool valido(int estado) { return estado >= Deshabilitado && estado <= Entregado; }

    // The caption of the state's button; state 3 is the button of state 2
    // with "Comprobante emitido" ticked.
    static QString boton(int estado);
    static QString caption(int estado);  // "Presentado por Inquilino - Comprobante emitido" for 3
    static QString textoComprobanteEmitido() { return QStringLiteral("Comprobante emitido"); }

    // Colours of a tracked state from tenvora.ini (0x00BBGGRR); nothing for 0.
    struct Colores {
        quint32 fondo;
        quint32 letra;
        bool operator==(const Colores &) const = default;
    };
    static std::optional<ColorIni> claveFondo(int estado);
    static std::optional<ColorIni> claveLetra(int estado);
    static std::optional<Colores> colores(const ConfiguracionLocal &config, int estado);

    // "SI" once presented (2, 3, 4), "NO" while owed (1), empty otherwise.
    static QString presentado(int estado);
    static bool cuentaComoPresentado(int estado) { return estado >= Presentado && estado <= Entregado; }

    // A comma-separated list of states ("1,2"): the whole numbers in it, in
    // order; pieces that are not a state are left out.
    static std::vector<int> lista(const QString &estados);
};

// The state buttons of the editors: four exclusive choices plus "Comprobante
// emitido", which only counts (and is only enabled) under "Presentado por
// Inquilino".
class SeleccionEstadoTasa {
public:
    SeleccionEstadoTasa() = default;
    explicit SeleccionEstadoTasa(int estado) { fijarEstado(estado); }

    // 0, 1, 2 or 4: the button that is down.
    int boton() const { return m_boton; }
    void fijarBoton(int boton);
    bool comprobanteEmitido() const { return m_comprobante; }
    void fijarComprobanteEmitido(bool emitido) { m_comprobante = emitido; }
    bool comprobanteHabilitado() const { return m_boton == EstadoTasa::Presentado; }

    // The stored code 0..4; a value outside 0..4 selects "Deshabilitado".
    int estado() const;
    void fijarEstado(int estado);

private:
    int m_boton = EstadoTasa::Deshabilitado;
    bool m_comprobante = false;
};

}  // namespace tenvora
