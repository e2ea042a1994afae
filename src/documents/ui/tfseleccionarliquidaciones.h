#pragma once

#include "documents/seleccionarliquidaciones.h"
#include "documents/ui/imprimirrecibo.h"

#include <QDialog>

#include <functional>
#include <memory>

class QTableWidget;

namespace tenvora {

class Avisador;
class ConfiguracionLocal;
class TDModule1;

// "Seleccionar Liquidaciones": one owner's paid settlements not yet handed
// to him, ticked, and the owner's receipts of the ticked ones. A view over
// SeleccionarLiquidaciones.
class TFSeleccionarLiquidaciones : public QDialog {
    Q_OBJECT
public:
    TFSeleccionarLiquidaciones(TDModule1 &modulo, const ConfiguracionLocal &config, qint64 idpropietario,
                               QWidget *padre = nullptr, OpcionesVentanasRecibo opciones = {});
    ~TFSeleccionarLiquidaciones() override;

    QTableWidget *lista() const { return m_lista; }
    const SeleccionarLiquidaciones &modelo() const { return *m_modelo; }

    void marcarDesmarcarTodas();
    std::vector<ReciboEmitido> procesar();

private:
    void llenar();
    void leerMarcas();
    int ejecutar(QDialog &dialogo);

    OpcionesVentanasRecibo m_opciones;
    std::unique_ptr<Avisador> m_avisadorPropio;
    ConfiguracionRecibos m_recursos;
    std::unique_ptr<SeleccionarLiquidaciones> m_modelo;
    QTableWidget *m_lista = nullptr;
};

}  // namespace tenvora
