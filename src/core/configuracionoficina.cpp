/*
 * Reads and writes the office settings in the configuracion table, accepting only column names
 * from a fixed list. leer fetches several columns in one query of the first row by id, and
 * escribir updates one column with its value bound as a parameter. datosOficina and
 * guardarDatosOficina move six office details between the table and the ini through
 * kCamposOficina, falling back to the ini when the table value is empty.
 */
#include "core/configuracionoficina.h"

#include "core/basedatos.h"
#include "core/configuracionlocal.h"

#include <stdexcept>

namespace tenvora {

namespace {

QStringList construirColumnas()
{
    QStringList lista = {QStringLiteral("p1"),
                         QStringLiteral("fa"),
                         QStringLiteral("nombre_empresa"),
                         QStringLiteral("telefono_empresa"),
                         QStringLiteral("email_empresa"),
                         QStringLiteral("localidad"),
                         QStringLiteral("provincia"),
                         QStringLiteral("pais"),
                         QStringLiteral("moneda"),
                         QStringLiteral("moneda_simbolo"),
                         QStringLiteral("version"),
                         QStringLiteral("membrete1"),
                         QStringLiteral("membrete2"),
                         QStringLiteral("membrete_inquilino"),
                         QStringLiteral("membrete_propietario"),
                         QStringLiteral("recibo_numero")};
    // Appends impuesto1 to impuesto10 and test_titulo1 to test_titulo10, interleaved, giving 36
    // names after the 16 fixed ones.
    for (int n = 1; n <= 10; ++n)
        lista << QStringLiteral("impuesto%1").arg(n) << QStringLiteral("test_titulo%1").arg(n);
    return lista;
}

void comprobar(const QString &columna)
{
    // Column names go into the SQL text itself, so each one is checked against columnas() first,
    // and an unknown name throws before any query runs.
    if (!ConfiguracionOficina::esColumna(columna))
        throw std::invalid_argument("configuracion has no column " + columna.toStdString());
}

// Ini key and configuracion column of each office datum.
struct CampoOficina {
    // The member of DatosOficina that this row fills or saves.
    QString DatosOficina::*campo;
    const char *columna;
    ClaveIni clave;
    bool tambienEnIni;  // the dialog writes these back to the ini
};

const std::array<CampoOficina, 6> kCamposOficina{{
    {&DatosOficina::nombre_empresa, "nombre_empresa", claveini::NombreEmpresa, true},
    {&DatosOficina::telefono_empresa, "telefono_empresa", claveini::TelefonoEmpresa, false},
    {&DatosOficina::email_empresa, "email_empresa", claveini::EmailEmpresa, false},
    {&DatosOficina::localidad, "localidad", claveini::Localidad, true},
    {&DatosOficina::provincia, "provincia", claveini::Provincia, true},
    {&DatosOficina::pais, "pais", claveini::Pais, true},
}};

}  // namespace

const QStringList &ConfiguracionOficina::columnas()
{
    static const QStringList lista = construirColumnas();
    return lista;
}

bool ConfiguracionOficina::esColumna(const QString &columna)
{
    return columnas().contains(columna);
}

QString ConfiguracionOficina::leer(const QString &columna) const
{
    // leer of a one-name list returns exactly one value, so constFirst has an element to return.
    return leer(QStringList{columna}).constFirst();
}

QStringList ConfiguracionOficina::leer(const QStringList &nombres) const
{
    // Every name is checked before querying, so one unknown name aborts the whole read.
    for (const QString &columna : nombres)
        comprobar(columna);
    QStringList valores;
    if (nombres.isEmpty())
        return valores;
    const Filas filas = m_db.consultar(
        QStringLiteral("SELECT %1 FROM configuracion ORDER BY id LIMIT 1").arg(nombres.join(QStringLiteral(", "))));
    for (int i = 0; i < nombres.size(); ++i)
        valores << (filas.vacia() ? QString() : filas.filas.front().at(i).toString());
    return valores;
}

void ConfiguracionOficina::escribir(const QString &columna, const QString &valor) const
{
    comprobar(columna);
    // The statement has no WHERE clause, so the column is set on every row of configuracion.
    m_db.ejecutar(QStringLiteral("UPDATE configuracion SET %1 = :valor").arg(columna), {{QStringLiteral(":valor"), valor}});
}

DatosOficina ConfiguracionOficina::datosOficina(const ConfiguracionLocal &ini) const
{
    QStringList nombres;
    for (const CampoOficina &c : kCamposOficina)
        nombres << QString::fromLatin1(c.columna);
    const QStringList valores = leer(nombres);
    DatosOficina datos;
    for (std::size_t i = 0; i < kCamposOficina.size(); ++i) {
        const QString &deLaBase = valores.at(static_cast<int>(i));
        // An empty database value falls back to the ini key; for example, an empty localidad
        // column reads Misc/Localidad instead.
        datos.*kCamposOficina[i].campo = deLaBase.isEmpty() ? ini.texto(kCamposOficina[i].clave) : deLaBase;
    }
    return datos;
}

void ConfiguracionOficina::guardarDatosOficina(const DatosOficina &datos, const ConfiguracionLocal &ini) const
{
    {
        // The braces end the Transaccion's lifetime after the six updates and before any ini
        // write.
        Transaccion transaccion(m_db);
        for (const CampoOficina &c : kCamposOficina)
            escribir(QString::fromLatin1(c.columna), datos.*c.campo);
    }
    for (const CampoOficina &c : kCamposOficina)
        if (c.tambienEnIni)
            ini.fijarTexto(c.clave, datos.*c.campo);
}

}  // namespace tenvora
