#pragma once

#include "core/configuracionoficina.h"
#include "core/moneda.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tenvora {

class BaseDatos;
class ConfiguracionLocal;

// The first-run welcome wizard without its window: the eight pages, their
// fields with the proposed values, and what leaving a page stores.
class BienvenidaModelo {
public:
    enum Pagina : int {
        DatosIniciales = 0,
        Introduccion,
        Comprobantes,
        Reportes,
        Backups,
        PrimerContrato,
        Impuestos,
        Soporte,
    };
    static constexpr int kCantidadPaginas = 8;

    BienvenidaModelo(BaseDatos &db, const ConfiguracionLocal &ini);

    // An office is new while it has no name.
    static bool debeMostrarse(BaseDatos &db);

    int pagina() const { return m_pagina; }
    bool atrasVisible() const { return m_pagina > DatosIniciales; }
    QString textoSiguiente() const;  // "Siguiente >>", "Fin" on the last page
    static inline const QString kTextoAtras = QStringLiteral("<<  Atras");

    // Stores what the current page asks for and moves on. On the last page it
    // stores nothing and returns false: the wizard is over.
    bool siguiente();
    void atras();

    DatosOficina datos;   // page 1
    QStringList impuestos;  // page 7, ten names

    // The currency stored when page 1 was left, when the country sets one.
    std::optional<TMoneda> monedaElegida() const { return m_moneda; }
    // The currency a country implies: Argentina pesos, España euros.
    static std::optional<TMoneda> monedaDePais(const QString &pais);

private:
    void guardarDatosIniciales();
    void guardarImpuestos();

    BaseDatos &m_db;
    const ConfiguracionLocal &m_ini;
    int m_pagina = DatosIniciales;
    std::optional<TMoneda> m_moneda;
};

}  // namespace tenvora
