#pragma once

#include "core/impuestos.h"
#include "records/estadotasa.h"
#include "settlements/grillaliquidaciones.h"

#include <QAbstractTableModel>
#include <QColor>

#include <optional>
#include <vector>

namespace tenvora {

class ConfiguracionLocal;

// The settlement grid's rows as a table model. Colours come through the
// background and foreground roles; the markers the delegate draws through
// the roles below.
class ModeloGrillaLiquidaciones : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Rol {
        RolIdLiquidacion = Qt::UserRole + 1,  // qint64; 0 on separators
        RolTipoFila,                          // FilaGrillaLiquidaciones::Tipo as int
        RolMarcaNotas,                        // bool, column 0
        RolReciboInquilino,                   // bool, column 0
        RolReciboPropietario,                 // bool, column 0
        RolTipoTasa,                          // 1..10 on a tax column, else 0
        RolIdTasa,                            // the bill shown in a tax cell, 0 for none
    };

    // Colours of the grid, as the contract screen has always shown them.
    static const QColor kFranjaAzul;
    static const QColor kFranjaCrema;
    static const QColor kCuotaDebe;
    static const QColor kCuotaPagadoDeMas;
    static const QColor kTextoCuota;
    static const QColor kCuotaNoPositiva;

    // The tax-state colours are read once from the workstation's settings.
    explicit ModeloGrillaLiquidaciones(const ConfiguracionLocal &configuracion, QObject *padre = nullptr);

    // Replaces every row (one model reset, so the view repaints once).
    void fijarFilas(std::vector<FilaGrillaLiquidaciones> filas, const TImpuestos &impuestos);
    const std::vector<FilaGrillaLiquidaciones> &filas() const { return m_filas; }
    // The line of a settlement row; -1 when it is not shown.
    int filaDeLiquidacion(qint64 idliquidacion) const;

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;

private:
    QVariant fondo(const FilaGrillaLiquidaciones &fila, int columna) const;
    QVariant letra(const FilaGrillaLiquidaciones &fila, int columna) const;

    std::vector<FilaGrillaLiquidaciones> m_filas;
    QStringList m_titulos;
    std::array<std::optional<EstadoTasa::Colores>, 5> m_coloresTasa;  // by state 0..4
};

}  // namespace tenvora
