#pragma once

#include "core/tablalista.h"
#include "indexation/contratosindexables.h"

#include <QString>

#include <vector>

namespace tenvora {

class BaseDatos;

// The list "Indexación - ICL/Casa Propia/IPC" without its window: the ready
// contracts of one series with their columns, which rows are in conflict
// (drawn white on red, skipped by "Continuar"), the counters and the texts.
class ListaIndexacion {
public:
    static ListaIndexacion cargar(BaseDatos &db, TipoIndice tipo);

    static inline const QString kDescripcion = QStringLiteral(
        "En la siguiente tabla se muestran los contratos que deben actualizar un nuevo periodo indexado.\r\rAl presionar "
        "\"Continuar\" se mostrará cada contrato (con más información y detalle) \ry podrá decidir que acción tomar.");
    static inline const QString kAvisoConflictos = QStringLiteral(
        "Hay registros (marcados en rojo) que no se van procesar.\r\n"
        "Los registros marcados serán salteados.\r\n\r\n"
        "En esos casos, la frecuencia de actualización indicada no se corresponde con la cantidad de meses en el "
        "contrato.\r\n"
        "Debe revisar estos contratos.\r\n"
        "La solución es reconfigurar los contratos para que NO tengan de indexación automática.");

    TipoIndice tipo() const { return m_contratos.tipo(); }
    QString titulo() const;      // "Indexación - ICL"
    QString encabezado() const;  // "Índice: Contratos de Locación (ICL)"
    // "Código Interno", "Dirección", "Propietario", "Inquilino", "Fecha Inicio", "Índice", "Frecuencia".
    const TablaLista &tabla() const { return m_tabla; }
    bool enConflicto(int fila) const { return m_contratos.filas().at(static_cast<size_t>(fila)).conflicto; }
    const ContratosParaIndexar &contratos() const { return m_contratos; }

    QString textoTotal() const;
    QString textoAProcesar() const;
    QString textoEnConflicto() const;
    // "Continuar (n contratos)", enabled only with something to process.
    QString textoContinuar() const;
    bool continuarHabilitado() const { return m_contratos.aProcesar() > 0; }
    // The contracts "Continuar" proposes, in list order.
    std::vector<qint64> aProcesar() const;

private:
    ContratosParaIndexar m_contratos;
    TablaLista m_tabla;
};

}  // namespace tenvora
