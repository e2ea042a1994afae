#pragma once

#include <QString>

namespace tenvora {

class ConfiguracionLocal;

// Notices shown once per workstation at start-up while they are news: the
// rental law 27551 (until the end of 2020) and price indexation (until the
// end of 2024). The key is written before the window opens, so a crash while
// it is open does not bring it back.
class AvisosUnicos {
public:
    AvisosUnicos(const ConfiguracionLocal &config, const QString &hoy /* yyyymmdd */)
        : m_config(config), m_hoy(hoy)
    {
    }

    // True when the notice must be shown now; it is then marked as shown.
    bool tomarLey27551() const;
    bool tomarIndexacion() const;

    static inline const QString kTituloLey27551 = QStringLiteral("Ley de Alquileres - 27551");
    static inline const QString kTituloIndexacion = QStringLiteral("Indexación de precios");
    static QString textoLey27551();
    static QString textoIndexacion();

private:
    const ConfiguracionLocal &m_config;
    QString m_hoy;
};

}  // namespace tenvora
