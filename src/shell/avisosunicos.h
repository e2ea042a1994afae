#pragma once

#include <QString>

namespace tenvora {

class ConfiguracionLocal;

// Notices shown at start-up while they are news: the rental law 27551 (until
// the end of 2020) and price indexation (until the end of 2024). The law's
// notice is shown once: its key is written before the window opens, so a
// crash while it is open does not bring it back. The indexation notice
// comes back until its window's "No volver a mostrar este mensaje" is checked.
class AvisosUnicos {
public:
    AvisosUnicos(const ConfiguracionLocal &config, const QString &hoy /* yyyymmdd */)
        : m_config(config), m_hoy(hoy)
    {
    }

    // True when the notice must be shown now; it is then marked as shown.
    bool tomarLey27551() const;
    // True while the indexation notice is news and was not turned off.
    bool mostrarIndexacion() const;
    // The window's check box: 1 turns the notice off, 0 keeps it.
    void recordarIndexacion(bool noVolverAMostrar) const;

    static inline const QString kTituloLey27551 = QStringLiteral("Ley de Alquileres - 27551");
    static QString textoLey27551();

private:
    const ConfiguracionLocal &m_config;
    QString m_hoy;
};

}  // namespace tenvora
