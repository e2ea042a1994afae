/*
 * Builds the list behind the dialog for recovering an earlier note. The constructor reads the
 * contract's settlements once, keeping those whose note of the chosen kind is not blank, in
 * mes_pago then id order, each with a label and its note. textos feeds the list. seleccionar
 * records the picked row, and notaSeleccionada returns that row's note.
 */
#include "settlements/modelorecuperarnota.h"

#include "core/basedatos.h"
#include "core/fechas.h"

#include <QSqlQuery>

namespace tenvora {

namespace {

// Internas, and any value outside the three, fall through to notas_internas.
QString columnaNota(TipoNota tipo)
{
    switch (tipo) {
    case TipoNota::Inquilino:
        return QStringLiteral("notas_inquilino_manual");
    case TipoNota::Propietario:
        return QStringLiteral("notas_propietario_manual");
    case TipoNota::Internas:
        break;
    }
    return QStringLiteral("notas_internas");
}

}  // namespace

ModeloRecuperarNota::ModeloRecuperarNota(BaseDatos &db, qint64 idcontrato, TipoNota tipo)
{
    const QString columna = columnaNota(tipo);
    // The column is spliced into the SQL because placeholders cannot name columns. TRIM of
    // COALESCE skips NULL and whitespace-only notes alike.
    db.recorrer(QStringLiteral("SELECT id, cuota, mes_pago, %1 FROM liquidaciones WHERE idcontrato = :c"
                               " AND TRIM(COALESCE(%1, '')) <> '' ORDER BY mes_pago, id")
                    .arg(columna),
                {{QStringLiteral(":c"), idcontrato}}, [this](const QSqlQuery &q) {
                    const QString mes = q.value(2).toString();
                    Entrada e;
                    e.idliquidacion = q.value(0).toLongLong();
                    // The year part keeps only its last two characters, as in "Cuota 3 - Marzo
                    // 24".
                    e.texto = QStringLiteral("Cuota ") + QString::number(q.value(1).toInt()) + QStringLiteral(" - ") +
                              NombreMes(MesDePeriodo(mes)) + QLatin1Char(' ') + AnioDePeriodo(mes).right(2);
                    e.nota = q.value(3).toString();
                    m_entradas.push_back(e);
                });
}

QStringList ModeloRecuperarNota::textos() const
{
    QStringList lista;
    for (const Entrada &e : m_entradas)
        lista << e.texto;
    return lista;
}

void ModeloRecuperarNota::seleccionar(int indice)
{
    // With 4 entries, 4 or -2 both clear the selection to -1.
    m_seleccionada = indice >= 0 && indice < static_cast<int>(m_entradas.size()) ? indice : -1;
}

QString ModeloRecuperarNota::notaSeleccionada() const
{
    // The negative check keeps at() from being reached without a selection.
    return m_seleccionada < 0 ? QString() : m_entradas.at(static_cast<std::size_t>(m_seleccionada)).nota;
}

}  // namespace tenvora
