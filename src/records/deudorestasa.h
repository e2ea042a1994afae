#pragma once

#include "core/monto.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace tenvora {

class BaseDatos;

// One bill still owed by a tenant ("Debe Presentar").
struct FilaDeudorTasa {
    qint64 idtasa = 0;
    qint64 idcontrato = 0;
    qint64 idliquidacion = 0;
    QString codigo_interno;
    QString codigo_interno_2;
    QString inquilino;  // "surname, name"
    QString telefono_inquilino;
    QString propietario;  // "surname, name"
    QString direccion;    // street, number, floor and unit
    QString moneda_simbolo;
    Monto monto;
    QString fecha_vencimiento;  // yyyymmdd
    QString periodo;            // yyyymm
};

// The "Deudores" report of one tax/service kind: the bills of that kind in
// state 1 whose settlement month lies in [desde, hasta] (yyyymm), ordered by
// folder number (numeric) and month.
class DeudoresTasa {
public:
    DeudoresTasa(int idtipotasa, QString nombreTasa, QString desde, QString hasta);

    void cargar(BaseDatos &db);

    int idtipotasa() const { return m_idtipotasa; }
    const std::vector<FilaDeudorTasa> &filas() const { return m_filas; }
    // "Listado deudores " + name + " (Ene/2024 - Dic/2024)".
    QString titulo() const;

    Monto total() const;
    // The totals per currency symbol, for offices whose contracts use more than one.
    std::map<QString, Monto> totalesPorMoneda() const;

    // The captions of the report's columns and one row's cells.
    static QStringList titulosColumnas();
    static QStringList celdas(const FilaDeudorTasa &fila);
    static constexpr int kColumnaMonto = 4;

private:
    int m_idtipotasa;
    QString m_nombre;
    QString m_desde;
    QString m_hasta;
    std::vector<FilaDeudorTasa> m_filas;
};

// "symbol amount" ("$ 1500.00"); the amount alone when there is no symbol.
QString TextoImporteMoneda(const QString &simbolo, Monto importe);

}  // namespace tenvora
