/*
 * Holds the " Movimientos  " filter boxes as public fields and, on listar(), turns them into a
 * FiltroCaja, runs LibroCaja::listar and keeps the list and its totals. The users are read once in
 * the constructor; the usuario index counts "Indistinto" as 0 and the users from 1, both in
 * textosUsuarios(), elegirUsuario() and listar(). fijarPeriodo() only writes the two date boxes,
 * and exportar() writes the last list produced.
 */
#include "settlements/modelolibrocaja.h"

#include "core/exportacioncsv.h"
#include "core/fechas.h"
#include "core/reloj.h"

#include <algorithm>

namespace tenvora {

namespace {

QString textoFecha(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

ModeloLibroCaja::ModeloLibroCaja(BaseDatos &db) : m_db(db), m_usuarios(ObtenerListaUsuariosTenvora(db))
{
    // A currency name not found gives a negative index, which is clamped to the first known
    // currency.
    moneda = std::max(0, TMoneda::indice(ObtenerMonedaOficina(db).nombre));
}

QStringList ModeloLibroCaja::textosMonedas()
{
    QStringList textos;
    for (const TMoneda &m : TMoneda::conocidas())
        textos << m.nombre;
    return textos;
}

QStringList ModeloLibroCaja::textosUsuarios() const
{
    QStringList textos{QStringLiteral("Indistinto")};
    for (const TUsuarioTenvora &u : m_usuarios)
        textos << u.nombre;
    return textos;
}

bool ModeloLibroCaja::elegirUsuario(const QString &nombre)
{
    // The first user with that name wins; with no match usuario keeps its previous value.
    for (size_t i = 0; i < m_usuarios.size(); ++i) {
        if (m_usuarios[i].nombre == nombre) {
            // Plus one because index 0 of the combo is "Indistinto".
            usuario = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

void ModeloLibroCaja::fijarPeriodo(PeriodoCaja periodo)
{
    // The range is written in the dd/MM/yyyy form the boxes take, so listar() reads it like typed
    // dates.
    const auto [primero, ultimo] = RangoPeriodoCaja(periodo, Reloj::hoy());
    desde = textoFecha(primero);
    hasta = textoFecha(ultimo);
}

void ModeloLibroCaja::listar()
{
    // Only both blank become today, written back into the boxes; a single blank box goes to
    // FechaAAAAMMDD as it is.
    if (desde.trimmed().isEmpty() && hasta.trimmed().isEmpty())
        desde = hasta = textoFecha(Reloj::hoy());
    FiltroCaja filtro;
    // m_libro, m_totales and m_listado are assigned only after both days convert and the query
    // returns, which is what keeps the previous list when either throws.
    filtro.desde = FechaAAAAMMDD(desde.trimmed());
    filtro.hasta = FechaAAAAMMDD(hasta.trimmed());
    // An index outside the known currencies falls back to the first one through QList::value's
    // default.
    filtro.moneda = TMoneda::conocidas().value(moneda, TMoneda::conocidas().first());
    filtro.inmueble = inmueble.trimmed();
    filtro.persona = persona.trimmed();
    // A usuario outside 1..number of users lists as "Indistinto" (idusuario 0).
    if (usuario > 0 && usuario <= static_cast<int>(m_usuarios.size()))
        filtro.idusuario = m_usuarios[static_cast<size_t>(usuario) - 1].idusuario;
    m_libro = LibroCaja::listar(m_db, filtro);
    m_totales = m_libro.totales();
    m_listado = true;
}

bool ModeloLibroCaja::exportar(const QString &archivo) const
{
    // An empty list writes no file.
    if (m_libro.lineas().empty())
        return false;
    return ExportarListaCSV(m_libro.tabla(ampliarMontos), archivo);
}

}  // namespace tenvora
