#pragma once

#include "core/moneda.h"
#include "core/ui/ejecutardialogo.h"

#include <QDialog>

#include <optional>

class QComboBox;

namespace tenvora {

// "Seleccionar Moneda": one of the five currencies, by name and symbol.
class TFSeleccionarMoneda : public QDialog {
    Q_OBJECT
public:
    // `actual` is preselected (pesos when it is not one of the five).
    explicit TFSeleccionarMoneda(const TMoneda &actual, QWidget *padre = nullptr);

    TMoneda moneda() const;
    QComboBox *lista() const { return m_lista; }

    // Shows the picker; the chosen currency, or nothing when cancelled.
    static std::optional<TMoneda> elegir(QWidget *padre, const TMoneda &actual, const EjecutarDialogo &ejecutar = {});

private:
    QComboBox *m_lista = nullptr;
};

}  // namespace tenvora
