#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace tenvora {

class BaseDatos;

// Names and visibility of the ten tax/service kinds (tipostasa 1 to 10).
struct TImpuestos {
    struct Impuesto {
        QString nombre;
        bool visible = true;
    };
    static constexpr int kCantidad = 10;
    std::array<Impuesto, kCantidad> impuestos;

    // n from 1 to 10, as impuestoN / impuestoNVisible.
    const QString &impuesto(int n) const { return impuestos.at(static_cast<std::size_t>(n - 1)).nombre; }
    bool impuestoVisible(int n) const { return impuestos.at(static_cast<std::size_t>(n - 1)).visible; }

    // The names every screen falls back on.
    static const QStringList &nombresPorDefecto();
};

// Each kind takes its configuracion.impuestoN name when not empty, else the
// default of that position; it is invisible when tipostasa.visible of its id
// is "0".
TImpuestos CompletarNombresImpuestos(BaseDatos &db, const QStringList &porDefecto = TImpuestos::nombresPorDefecto());

// Stores the names into configuracion.impuestoN and tipostasa.tasa, and the
// visibility into tipostasa.visible.
void GuardarNombresImpuestos(BaseDatos &db, const TImpuestos &impuestos);

}  // namespace tenvora
