#pragma once

#include <QList>
#include <QString>

namespace tenvora {

class BaseDatos;

// A currency as the office and its contracts name it.
struct TMoneda {
    QString nombre;
    QString simbolo;
    bool operator==(const TMoneda &) const = default;

    // "Pesos" "$", "Dolares" "U$D", "Euros" "€", "Guaraníes" "Gs", "Reales" "R$", in the order of the lists.
    static const QList<TMoneda> &conocidas();
    // Position in conocidas() of a stored name, compared trimmed and
    // lower-cased; an empty name is the first (pesos). -1 when unknown.
    static int indice(const QString &nombre);
    // A known name (or empty) becomes its canonical name and symbol; any other
    // name stays as it is, without a symbol.
    static TMoneda normalizar(const QString &nombre);
};

// The office currency from configuracion.moneda, normalised.
TMoneda ObtenerMonedaOficina(BaseDatos &db);
void GuardarMonedaOficina(BaseDatos &db, const TMoneda &moneda);

// How many different currencies the contracts use (NULL counts as one).
int GetCantidadMonedasEnUso(BaseDatos &db);

}  // namespace tenvora
