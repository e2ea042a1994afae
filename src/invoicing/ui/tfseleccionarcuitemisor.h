#pragma once

#include "core/ui/ejecutardialogo.h"
#include "invoicing/emisorcomprobantee.h"

#include <QDialog>
#include <QList>

#include <optional>

class QComboBox;
class QLabel;

namespace tenvora {

// "Seleccionar CUIT Emisor": the configured issuers' CUITs in a drop-down,
// the chosen one's data in " Información CUIT "; "Aceptar" gives it,
// "Cancelar" none.
class TFSeleccionarCUITEmisor : public QDialog {
    Q_OBJECT
public:
    // sugerido: the CUIT chosen on opening (the first issuer when it is not one).
    TFSeleccionarCUITEmisor(QList<TEmisorComprobanteE> emisores, const QString &sugerido, QWidget *padre = nullptr);

    QComboBox *lista() const { return m_lista; }
    // The issuer shown, whatever the window's answer.
    std::optional<TEmisorComprobanteE> emisor() const;
    // The shown data, one "Título: valor" line each.
    QStringList informacion() const;

    static std::optional<TEmisorComprobanteE> elegir(const QList<TEmisorComprobanteE> &emisores, const QString &sugerido,
                                                     QWidget *padre, const EjecutarDialogo &ejecutar = {});

private:
    void mostrar();
    QList<TEmisorComprobanteE> m_emisores;
    QComboBox *m_lista = nullptr;
    QList<QLabel *> m_valores;
};

}  // namespace tenvora
