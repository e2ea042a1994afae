/*
 * Tracks the wizard's page number and stores what pages 1 and 7 ask for when they are left. Page 1
 * puts the office data and its currency in the database and the e-mail sender name and address in
 * the ini; page 7 puts the tax names in the database. The wizard is due while the stored office
 * name is blank.
 */
#include "shell/bienvenidamodelo.h"

#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/impuestos.h"

namespace tenvora {

BienvenidaModelo::BienvenidaModelo(BaseDatos &db, const ConfiguracionLocal &ini)
    : impuestos(TImpuestos::nombresPorDefecto()), m_db(db), m_ini(ini)
{
    datos.localidad = QStringLiteral("Buenos Aires, Capital");
    datos.provincia = QStringLiteral("Buenos Aires");
    datos.pais = QStringLiteral("Argentina");
}

bool BienvenidaModelo::debeMostrarse(BaseDatos &db)
{
    return ConfiguracionOficina(db).leer(QStringLiteral("nombre_empresa")).trimmed().isEmpty();
}

QString BienvenidaModelo::textoSiguiente() const
{
    return m_pagina == Soporte ? QStringLiteral("Fin") : QStringLiteral("Siguiente >>");
}

// Case and surrounding spaces are ignored, so " ARGENTINA " gives pesos. Any other country gives
// nullopt, and then no currency is stored and monedaElegida stays as it was.
std::optional<TMoneda> BienvenidaModelo::monedaDePais(const QString &pais)
{
    const QString clave = pais.trimmed().toLower();
    if (clave == QLatin1String("argentina"))
        return TMoneda::normalizar(QStringLiteral("Pesos"));
    if (clave == QStringLiteral("españa"))
        return TMoneda::normalizar(QStringLiteral("Euros"));
    return std::nullopt;
}

bool BienvenidaModelo::siguiente()
{
    // Saving comes before the last-page check. Neither save belongs to Soporte, so pressing "Fin"
    // stores nothing.
    if (m_pagina == DatosIniciales)
        guardarDatosIniciales();
    else if (m_pagina == Impuestos)
        guardarImpuestos();
    if (m_pagina == Soporte)
        return false;
    ++m_pagina;
    return true;
}

void BienvenidaModelo::atras()
{
    if (m_pagina > DatosIniciales)
        --m_pagina;
}

void BienvenidaModelo::guardarDatosIniciales()
{
    const std::optional<TMoneda> moneda = monedaDePais(datos.pais);
    {
        // The office data and the currency are written inside one transaction scope. The ini keys
        // and m_moneda are set only after that scope closes.
        Transaccion transaccion(m_db);
        ConfiguracionOficina(m_db).guardarDatosOficina(datos, m_ini);
        if (moneda)
            GuardarMonedaOficina(m_db, *moneda);
    }
    m_ini.fijarTexto(claveini::EmailsDeNombre, datos.nombre_empresa);
    m_ini.fijarTexto(claveini::EmailsDeEmail, datos.email_empresa);
    if (moneda)
        m_moneda = moneda;
}

void BienvenidaModelo::guardarImpuestos()
{
    // Only the names change: each kind keeps the visibility it has.
    TImpuestos actuales = CompletarNombresImpuestos(m_db);
    // Kinds are indexed from 0 here. A missing entry in impuestos gives an empty name through
    // value(n).
    for (int n = 0; n < TImpuestos::kCantidad; ++n)
        actuales.impuestos.at(static_cast<std::size_t>(n)).nombre = impuestos.value(n).trimmed();
    GuardarNombresImpuestos(m_db, actuales);
}

}  // namespace tenvora
