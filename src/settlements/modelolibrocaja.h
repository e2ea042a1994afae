#pragma once

#include "core/usuariotenvora.h"
#include "settlements/librocaja.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tenvora {

class BaseDatos;

// The whole state of the " Movimientos  " tab: its filter boxes, the list
// they last produced and its totals. The tab, tenvora-cli and the tests
// drive it alike.
class ModeloLibroCaja {
public:
    // Reads the program's users and the office's currency.
    explicit ModeloLibroCaja(BaseDatos &db);

    // "Desde:" and "Hasta:" as typed (dd/mm/yyyy).
    QString desde;
    QString hasta;
    QString inmueble;  // "Filtro por inmueble:"
    QString persona;   // "Filtro por personas:"
    int moneda = 0;    // "Mostrar contratos solo en:", an index of TMoneda::conocidas()
    int usuario = 0;   // "Filtro por usuario:", 0 "Indistinto", then the users in order
    bool ampliarMontos = false;

    static QStringList textosMonedas();  // "Pesos", "Dolares", ...
    QStringList textosUsuarios() const;  // "Indistinto" and the users' names
    const std::vector<TUsuarioTenvora> &usuarios() const { return m_usuarios; }
    // Selects a user by name; false when there is no active user of that name.
    bool elegirUsuario(const QString &nombre);

    // "Periodo:": sets both days from today (Reloj); listar() follows.
    void fijarPeriodo(PeriodoCaja periodo);
    // ListarMovimientos: both days empty become today. A day that is not a
    // date raises ErrorConversion and the previous list stays.
    void listar();

    const LibroCaja &libro() const { return m_libro; }
    TotalesCaja totales() const { return m_totales; }
    int registros() const { return static_cast<int>(m_libro.lineas().size()); }
    bool listado() const { return m_listado; }

    // "Exportar Datos": the shown columns; false when the list is empty or
    // the file cannot be written.
    bool exportar(const QString &archivo) const;

private:
    BaseDatos &m_db;
    std::vector<TUsuarioTenvora> m_usuarios;
    LibroCaja m_libro;
    TotalesCaja m_totales;
    bool m_listado = false;
};

}  // namespace tenvora
