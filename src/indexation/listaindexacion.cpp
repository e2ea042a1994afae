/*
 * Turns the ContratosParaIndexar of one series into the table and texts of the indexation list.
 * cargar keeps the found rows and builds one table row per contract in the same order, so a table
 * row number also indexes filas() and enConflicto(fila). The counters and aProcesar read that same
 * object.
 */
#include "indexation/listaindexacion.h"

#include "core/fechas.h"
#include "indexation/partescontrato.h"
#include "indexation/serieindices.h"

namespace tenvora {

ListaIndexacion ListaIndexacion::cargar(BaseDatos &db, TipoIndice tipo)
{
    ListaIndexacion lista;
    lista.m_contratos = ContratosParaIndexar::buscar(db, tipo);
    lista.m_tabla.columnas = {{0, QStringLiteral("Código Interno"), 100}, {1, QStringLiteral("Dirección"), 220},
                              {2, QStringLiteral("Propietario"), 160},    {3, QStringLiteral("Inquilino"), 160},
                              {4, QStringLiteral("Fecha Inicio"), 90},    {5, QStringLiteral("Índice"), 80},
                              {6, QStringLiteral("Frecuencia"), 80}};
    for (const ContratosParaIndexar::Fila &fila : lista.m_contratos.filas()) {
        const TContrato &c = fila.contrato;
        // The parties are read once for each listed contract.
        const PartesContrato partes = PartesContrato::leer(db, c);
        // The start date is shown as dd/mm/yyyy, and the frequency as, for example, "12 meses".
        lista.m_tabla.filas.push_back({partes.codigo, partes.direccion, partes.propietario, partes.inquilino,
                                       FechaDDMMAAAA(c.fecha_comienzo), Serie(tipo).nombre,
                                       QString::number(c.frecuencia_indexacion) + QStringLiteral(" meses")});
    }
    return lista;
}

QString ListaIndexacion::titulo() const
{
    return QStringLiteral("Indexación - ") + Serie(tipo()).nombre;
}

QString ListaIndexacion::encabezado() const
{
    return Serie(tipo()).encabezado;
}

QString ListaIndexacion::textoTotal() const
{
    return QStringLiteral("Total Contratos: %1").arg(m_contratos.total());
}

QString ListaIndexacion::textoAProcesar() const
{
    return QStringLiteral("A procesar: %1").arg(m_contratos.aProcesar());
}

QString ListaIndexacion::textoEnConflicto() const
{
    return QStringLiteral("En conflicto: %1").arg(m_contratos.enConflicto());
}

QString ListaIndexacion::textoContinuar() const
{
    // Uses the same count as the number of ids aProcesar() returns.
    return QStringLiteral("Continuar (%1 contratos)").arg(m_contratos.aProcesar());
}

std::vector<qint64> ListaIndexacion::aProcesar() const
{
    std::vector<qint64> ids;
    // Rows in conflict are left out and list order is kept; when every row is in conflict the
    // vector is empty, just as continuarHabilitado is false.
    for (const ContratosParaIndexar::Fila &fila : m_contratos.filas())
        if (!fila.conflicto)
            ids.push_back(fila.contrato.id);
    return ids;
}

}  // namespace tenvora
