/*
 * Matches a currency name against five known currencies and reads or stores the office currency in
 * the configuracion fields moneda and moneda_simbolo.
 */
#include "core/moneda.h"

#include "core/basedatos.h"
#include "core/configuracionoficina.h"

namespace tenvora {

const QList<TMoneda> &TMoneda::conocidas()
{
    static const QList<TMoneda> lista = {
        {QStringLiteral("Pesos"), QStringLiteral("$")},
        {QStringLiteral("Dolares"), QStringLiteral("U$D")},
        {QStringLiteral("Euros"), QStringLiteral("€")},
        {QStringLiteral("Guaraníes"), QStringLiteral("Gs")},
        {QStringLiteral("Reales"), QStringLiteral("R$")},
    };
    return lista;
}

int TMoneda::indice(const QString &nombre)
{
    const QString buscado = nombre.trimmed().toLower();
    if (buscado.isEmpty())
        return 0;
    const QList<TMoneda> &lista = conocidas();
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i).nombre.toLower() == buscado)
            return i;
    // An unknown name gives −1.
    return -1;
}

TMoneda TMoneda::normalizar(const QString &nombre)
{
    const int i = indice(nombre);
    // " dolares " gives {"Dolares", "U$D"}; an unknown name keeps its own text and gets an empty
    // symbol.
    return i >= 0 ? conocidas().at(i) : TMoneda{nombre, QString()};
}

TMoneda ObtenerMonedaOficina(BaseDatos &db)
{
    return TMoneda::normalizar(ConfiguracionOficina(db).leer(QStringLiteral("moneda")));
}

void GuardarMonedaOficina(BaseDatos &db, const TMoneda &moneda)
{
    Transaccion transaccion(db);
    const ConfiguracionOficina configuracion(db);
    configuracion.escribir(QStringLiteral("moneda"), moneda.nombre);
    configuracion.escribir(QStringLiteral("moneda_simbolo"), moneda.simbolo);
}

int GetCantidadMonedasEnUso(BaseDatos &db)
{
    // Counts the distinct moneda values among contracts; a NULL moneda forms one group of its own
    // and is counted too.
    return db.valor(QStringLiteral("SELECT COUNT(*) FROM (SELECT moneda FROM contratos GROUP BY moneda)")).toInt();
}

}  // namespace tenvora
